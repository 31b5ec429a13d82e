/*
 * Extends the plane vector's arithmetic by a z component, with the same length threshold and the
 * same clamping of interpolation. Values pass to and from the plane through an explicit
 * constructor and a projection.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace Engine {

/// A point or direction in space. The scene itself is flat and uses `Vector2`.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so that a flat vector does not become a spatial one unnoticed.
  constexpr explicit Vector3(Vector2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

  // Drops z, so going to the plane and back loses the depth unless it is passed to the constructor
  // again.
  constexpr Vector2 XY() const { return {x, y}; }
  constexpr float SquaredLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SquaredLength()); }
  Vector3 Normalized() const {
    const float length = Length();
    // A vector too short to have a direction gives zero instead of a division by almost nothing.
    return length > kShortestVector ? *this / length : Vector3{};
  }

  friend constexpr bool operator==(Vector3, Vector3) = default;
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return a + -b; }
  friend constexpr Vector3 operator*(Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
  friend constexpr Vector3 operator/(Vector3 v, float divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
};

constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
// Holds `t` within 0 to 1, so the result stays between the ends; the unclamped form extrapolates.
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

}  // namespace Engine
