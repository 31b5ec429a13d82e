/*
 * Provides the plane arithmetic on which the other geometry types build: small value types whose
 * operators return new values, and free functions for products, interpolation, stepping and
 * angles. Angles are in degrees at the interface and turn into radians only around the
 * trigonometric calls. One shared length threshold decides both when a vector has no direction and
 * when two points count as the same.
 */
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {

/// Vectors this short have no direction: they normalise to zero.
inline constexpr float kShortestVector = 1e-5f;

/// A point or direction in the plane; y points up.
struct Vector2 {
  float x = 0;
  float y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static Vector2 FromAngle(float degrees) {
    return {std::cos(degrees * Math::kDegreesToRadians), std::sin(degrees * Math::kDegreesToRadians)};
  }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  Vector2 Normalized() const {
    const float length = Length();
    // The threshold also keeps a zero vector from being divided by its own length.
    return length > kShortestVector ? Vector2{x / length, y / length} : Zero();
  }
  /// Degrees from the x axis, -180 to 180.
  float Angle() const { return std::atan2(y, x) * Math::kRadiansToDegrees; }
  Vector2 Rotated(float degrees) const {
    // Multiplies by the unit vector of the angle, as complex numbers do, so the length is kept up
    // to rounding.
    const Vector2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
  /// A quarter turn counter-clockwise.
  constexpr Vector2 Perpendicular() const { return {-y, x}; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

  // Exact comparison of both components; `Approximately` is the one with a tolerance.
  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Works component by component, as a scale does: (2, 3) * (4, 5) is (8, 15). `Dot` gives the
  // scalar product.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
  friend constexpr Vector2 operator/(Vector2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

/// A cell of a grid, or a size in pixels.
struct Vector2Int {
  int x = 0;
  int y = 0;

  // Explicit because a float cannot hold every int: beyond 2^24 the conversion may round.
  constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise from `a`, zero when they are parallel: right to up
// gives 1, up to right gives -1.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vector2 a, Vector2 b) { return (b - a).Length(); }
// Each axis is chosen separately, so the result may be neither argument: (1, 5) and (3, 2) give
// (1, 2).
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
// Runs past the ends when `t` leaves 0 to 1: from (0, 0) to (10, 0), a `t` of 1.5 gives (15, 0).
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
// `normal` must have unit length. For (1, -1) and the normal (0, 1) the dot product is -1, which
// gives (1, 1).
constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) { return direction - 2 * Dot(direction, normal) * normal; }

/// No further apart than the shortest vector.
constexpr bool Approximately(Vector2 a, Vector2 b) {
  // Compares squares, which spares the root.
  return (b - a).SquaredLength() < kShortestVector * kShortestVector;
}

inline Vector2 ClampLength(Vector2 v, float maxLength) {
  const float length = v.Length();
  // The second test matters for a negative `maxLength`, where a zero vector would otherwise be
  // divided by its length.
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
  // Returning the target itself prevents overshooting. Towards (10, 0) with a step of 3, (0, 0)
  // goes to (3, 0) and (9, 0) arrives at (10, 0).
  return Distance(current, target) <= maxStep ? target : current + (target - current).Normalized() * maxStep;
}

/// Degrees to turn from one direction to the other, counter-clockwise positive. Opposite directions give 180, and a
/// zero vector gives 0.
inline float SignedAngle(Vector2 from, Vector2 to) {
  if (from == Vector2::Zero() || to == Vector2::Zero()) return 0;
  const float cross = Cross(from, to);
  // The absolute cross product and the dot product give the size of the angle, the sign of the
  // cross product its direction.
  return Math::Sign(cross) * std::atan2(std::abs(cross), Dot(from, to)) * Math::kRadiansToDegrees;
}
inline float AngleBetween(Vector2 a, Vector2 b) { return std::abs(SignedAngle(a, b)); }

}  // namespace Engine
