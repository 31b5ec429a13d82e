#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

/// An affine map of the plane, as the images of the two axes and of the origin. The identity by default.
struct Matrix {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin{0, 0};

  static constexpr Matrix Translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static constexpr Matrix Scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
  /// Scales, then rotates, then moves.
  static Matrix Compose(Vector2 position, float degrees, Vector2 scale) {
    const Vector2 right = degrees == 0 ? Vector2::Right() : Vector2::FromAngle(degrees);
    return {right * scale.x, right.Perpendicular() * scale.y, position};
  }

  constexpr Vector2 TransformVector(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vector2 TransformPoint(Vector2 point) const { return TransformVector(point) + origin; }
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }

  /// A map that flattens the plane has no inverse; its answer sends every point to the origin.
  constexpr Matrix Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return Scaling({0, 0});
    Matrix inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
  }

  friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
  /// Applies `inner` first.
  friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
    return {outer.TransformVector(inner.xAxis), outer.TransformVector(inner.yAxis), outer.TransformPoint(inner.origin)};
  }
};

}  // namespace Engine
