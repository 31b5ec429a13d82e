#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

/// Box2D aborts the process on a value that is not finite, and its arithmetic overflows on huge ones. Positions, sizes,
/// speeds and angles beyond this never reach it.
inline constexpr float kLargestMeasure = 1e5f;
inline constexpr float kLargestForce = 1e9f;

/// False for NaN too.
inline bool IsSimulable(float value, float largest = kLargestMeasure) { return std::abs(value) <= largest; }
inline bool IsSimulable(Vector2 value, float largest = kLargestMeasure) {
  return IsSimulable(value.x, largest) && IsSimulable(value.y, largest);
}

/// The nearest value in range; NaN gives the lower end.
inline float Tamed(float value, float min, float max) { return value >= min ? std::min(value, max) : min; }

}  // namespace Engine
