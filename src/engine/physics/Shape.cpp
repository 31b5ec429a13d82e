/*
 * Builds convex pieces for colliders and answers bounds, distance and sweep queries on them. Boxes
 * and outlines pass through AddConvex, which fixes the winding, drops pieces too thin for the
 * solver and stores the edge normals. The queries depend on that work: DistanceTo tells inside
 * from outside by counter-clockwise edges, and Cast reads the stored normals. A rejected piece is
 * dropped silently, so a maker may add nothing.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

#include "engine/physics/Limits.h"

namespace Engine {
namespace {

/// The solver welds corners closer than 0.0025, and aborts on what is left.
constexpr float kSmallestSize = 0.01f;

// Sums the signed areas of a fan from the first corner: positive for a counter-clockwise outline,
// 0 for fewer than three corners.
float DoubledArea(std::span<const Vector2> outline) {
  float area = 0;
  for (size_t i = 1; i + 1 < outline.size(); ++i) area += Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
  return area;
}

/// Whether every corner stands clear of the line through its neighbours.
bool IsPlump(std::span<const Vector2> corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 corner = corners[i];
    const Vector2 next = corners[(i + 1) % corners.size()];
    const Vector2 previous = corners[(i + corners.size() - 1) % corners.size()];
    if (!IsSimulable(corner)) return false;
    // Against a unit vector the cross product is the corner's distance from that line, negative
    // where the corner points inward. A 1 by 0.004 box gives about 0.004, below 0.005, and is
    // dropped.
    if (Cross((next - previous).Normalized(), previous - corner) < kSmallestSize / 2) return false;
  }
  return true;
}

void AddConvex(std::vector<Shape>& shapes, Shape shape) {
  // A mirroring placement or a negative size turns a box clockwise. Only the first `count` corners
  // are reversed, so a triangle's unused fourth slot stays last. The normals must come after this,
  // since reversing changes which edge starts at a corner.
  if (DoubledArea(shape.Corners()) < 0) std::reverse(shape.corners.begin(), shape.corners.begin() + shape.count);
  if (!IsPlump(shape.Corners())) return;
  for (int i = 0; i < shape.count; ++i) {
    shape.normals[i] = -(shape.corners[(i + 1) % shape.count] - shape.corners[i]).Perpendicular().Normalized();
  }
  shapes.push_back(shape);
}

// A straight corner counts as an ear too, so it gets cut away and AddConvex drops its flat
// triangle. Points are compared by value, so a duplicate of one of the three corners does not
// block the ear.
bool IsEar(std::span<const Vector2> outline, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vector2 point) {
           return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                  Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
         });
}

// The direction must have unit length. With the centre 5 along and 3 aside and a radius of 5, the
// ray enters at 5 - sqrt(25 - 9) = 1.
std::optional<float> DistanceToCircle(Vector2 origin, Vector2 direction, Vector2 center, float radius) {
  const float along = Dot(center - origin, direction);
  const float aside = Cross(direction, center - origin);
  if (along < 0 || std::abs(aside) > radius) return std::nullopt;
  return std::max(0.0f, along - std::sqrt(radius * radius - aside * aside));
}

}  // namespace

Rect Shape::Bounds(const Matrix& pose) const {
  Vector2 min = pose.TransformPoint(corners[0]);
  Vector2 max = min;
  for (const Vector2 corner : Corners().subspan(1)) {
    const Vector2 point = pose.TransformPoint(corner);
    min = Min(min, point);
    max = Max(max, point);
  }
  // The radius is added as it is, which is why the pose must not scale.
  const Vector2 margin{radius, radius};
  return Rect::FromCorners(min - margin, max + margin);
}

float Shape::DistanceTo(Vector2 point) const {
  if (IsCircle()) return std::max(0.0f, Distance(point, corners[0]) - radius);

  bool inside = true;
  float nearest = Math::kInfinity;
  for (int i = 0; i < count; ++i) {
    const Vector2 edge = corners[(i + 1) % count] - corners[i];
    const Vector2 offset = point - corners[i];
    // Only edges that have the point on their outer side can hold the nearest spot. For a box from
    // (0, 0) to (1, 1) and the point (4, 5), the right edge clamps to (1, 1) and gives 3² + 4² =
    // 25, so 5.
    if (Cross(edge, offset) >= 0) continue;
    inside = false;
    const Vector2 foot = edge * Math::Clamp01(Dot(offset, edge) / edge.SquaredLength());
    nearest = std::min(nearest, (offset - foot).SquaredLength());
  }
  return inside ? 0 : std::sqrt(nearest);
}

std::optional<ShapeHit> Shape::Cast(Vector2 origin, Vector2 direction, float distance, float castRadius,
                                    bool coversOrigin) const {
  if (coversOrigin) return ShapeHit{0, origin, -direction};

  std::optional<ShapeHit> nearest;
  const auto consider = [&](float travel, Vector2 normal) {
    // A tie replaces the earlier hit, so a flat edge, tried after the corners, wins with its own
    // normal.
    if (travel > (nearest ? nearest->distance : distance)) return;
    nearest = ShapeHit{travel, origin + direction * travel - normal * castRadius, normal};
  };

  // The circle's centre is a ray against the shape grown by the circle: round corners and shifted edges.
  if (const float reach = radius + castRadius; reach > 0) {
    for (const Vector2 corner : Corners()) {
      if (const auto travel = DistanceToCircle(origin, direction, corner, reach)) {
        consider(*travel, (origin + direction * *travel - corner).Normalized());
      }
    }
  }
  if (IsCircle()) return nearest;

  for (int i = 0; i < count; ++i) {
    const Vector2 edge = corners[(i + 1) % count] - corners[i];
    // The circle can only enter through an edge it moves inward across. This also keeps the
    // divisor below above zero.
    if (Cross(edge, direction) <= 0) continue;
    const Vector2 normal = normals[i];
    const float travel = (Dot(origin - corners[i], normal) - castRadius) / -Dot(direction, normal);
    const float along = Dot(origin + direction * travel - corners[i], edge);
    // A touch beyond either end of the edge is left to the round corners above.
    if (travel >= 0 && along >= 0 && along <= edge.SquaredLength()) consider(travel, normal);
  }
  return nearest;
}

void AddCircle(std::vector<Shape>& shapes, Vector2 center, float radius) {
  if (IsSimulable(center) && IsSimulable(radius) && radius >= kSmallestSize / 2) {
    shapes.push_back({{center}, 1, radius});
  }
}

void AddBox(std::vector<Shape>& shapes, const Matrix& placement, Vector2 size) {
  Shape box{{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}, 4};
  for (Vector2& corner : box.corners) corner = placement.TransformPoint(corner * size);
  AddConvex(shapes, box);
}

void AddOutline(std::vector<Shape>& shapes, std::vector<Vector2> outline) {
  // IsEar takes a left turn for a convex corner, so the outline must run counter-clockwise.
  if (DoubledArea(outline) < 0) std::ranges::reverse(outline);

  // A whole round without an ear means that the outline crosses itself: the rest is dropped.
  for (size_t tip = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); tip %= outline.size()) {
    const Vector2 previous = outline[(tip + outline.size() - 1) % outline.size()];
    const Vector2 next = outline[(tip + 1) % outline.size()];
    if (IsEar(outline, previous, outline[tip], next)) {
      AddConvex(shapes, {{previous, outline[tip], next}, 3});
      // The tip now stands at the following corner. A square loses one corner, then another, and
      // stops at two with two triangles made.
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++tip;
      ++misses;
    }
  }
}

}  // namespace Engine
