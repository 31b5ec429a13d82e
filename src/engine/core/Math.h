#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Scalar helpers. Angles are in degrees throughout the engine, counter-clockwise positive.
namespace Engine::Math {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, this is defined when the bounds are crossed: the lower one is tested first.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, from 0 to 1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

/// The shortest turn from one angle to the other: above -180 and up to 180.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// Equal but for the last few bits.
inline bool Approximately(float a, float b) {
  constexpr float kTolerance = 1e-6f;
  constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(kTolerance * std::max(std::abs(a), std::abs(b)), kSmallest);
}

/// Drops the fraction. Values beyond the range of `int` give its ends, and NaN gives 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}
/// The nearest integer; halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// One step of a critically damped spring, which arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

}  // namespace Engine::Math
