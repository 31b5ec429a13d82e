#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/core/Rect.h"

namespace Engine {

/// Where a moving circle first touches a shape.
struct ShapeHit {
  float distance = 0;
  Vector2 point;
  Vector2 normal;
};

/// One convex piece of a collider: a circle, or a polygon wound counter-clockwise. The `Add` functions below are the
/// only makers, and they let nothing through that is too small or too flat for the solver.
struct Shape {
  static constexpr int kMaxCorners = 4;

  std::array<Vector2, kMaxCorners> corners{};  ///< The centre alone, for a circle.
  int count = 0;
  float radius = 0;
  /// A polygon's outward unit normals, of the edge from each corner to the next.
  std::array<Vector2, kMaxCorners> normals{};

  bool IsCircle() const { return count == 1; }
  std::span<const Vector2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }

  /// `pose` must not scale.
  Rect Bounds(const Matrix& pose) const;
  /// Zero for a point inside.
  float DistanceTo(Vector2 point) const;
  /// Whether a circle of this radius there touches the shape.
  bool Covers(Vector2 point, float radius) const { return DistanceTo(point) <= radius; }
  /// Sweeps a circle along a unit direction; a ray has radius 0. One that starts inside hits at distance 0.
  std::optional<ShapeHit> Cast(Vector2 origin, Vector2 direction, float distance, float castRadius) const {
    return Cast(origin, direction, distance, castRadius, Covers(origin, castRadius));
  }
  /// The same, given what `Covers` answers for the origin, for several casts from one place.
  std::optional<ShapeHit> Cast(Vector2 origin, Vector2 direction, float distance, float castRadius,
                               bool coversOrigin) const;
};

void AddCircle(std::vector<Shape>& shapes, Vector2 center, float radius);
void AddBox(std::vector<Shape>& shapes, const Matrix& placement, Vector2 size);
/// Cuts any outline that does not cross itself into triangles.
void AddOutline(std::vector<Shape>& shapes, std::vector<Vector2> outline);

}  // namespace Engine
