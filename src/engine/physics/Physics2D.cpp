/*
 * Answers geometric questions about the colliders of the current PhysicsWorld. Ray and circle
 * casts share one path: WayOf turns the arguments into a unit direction with bounded lengths, the
 * collider index lists what touches the sweep's area, Straddles drops boxes beside the line, and
 * the collider's own Cast decides. The callers differ in how they keep the hits. SyncedColliders
 * carries pending transform moves over first, so that answers match what the game last set.
 * RaysFrom lists the neighbours once and repeats the narrower tests for each ray.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics2D {
namespace {

Rect Around(Vector2 from, Vector2 to, float radius) {
  const Vector2 margin{radius, radius};
  return Rect::FromCorners(Min(from, to) - margin, Max(from, to) + margin);
}

/// Whether the box, grown by `radius`, reaches the endless line of the cast.
bool Straddles(const Rect& box, Vector2 origin, Vector2 direction, float radius) {
  // Half the box's extent across the line, plus the radius. Along (1, 0), a box 2 wide and 4 high
  // with radius 0.5 gives 4 / 2 + 0.5 = 2.5, so a box whose centre is 3 above the line is passed
  // by. A zero direction makes the cross product 0 and lets every box through.
  const float reach = (std::abs(direction.x) * box.height + std::abs(direction.y) * box.width) / 2 + radius;
  return std::abs(Cross(direction, box.Center() - origin)) <= reach;
}

/// A cast's way, in the terms that every collider is tested in.
struct Way {
  Vector2 origin;
  Vector2 direction;  ///< A unit, or zero.
  float distance;
  float radius;
  Rect area;  ///< Around the whole sweep.
};

std::optional<Way> WayOf(Vector2 origin, float radius, Vector2 direction, float distance) {
  if (!IsSimulable(origin) || !direction.IsFinite()) return std::nullopt;
  direction = direction.Normalized();
  // A zero direction leads nowhere, so the cast becomes a test at the origin alone; a negative or
  // NaN distance does the same.
  distance = direction == Vector2::Zero() ? 0 : Tamed(distance, 0, kLargestMeasure);
  radius = Tamed(radius, 0, kLargestMeasure);
  return Way{origin, direction, distance, radius, Around(origin, origin + direction * distance, radius)};
}

/// Whether the way may meet the collider of these bounds, which the area of the way touches.
bool MayMeet(const Way& way, const Rect& bounds) { return Straddles(bounds, way.origin, way.direction, way.radius); }

RaycastHit2D HitOf(Collider2D& collider, const ShapeHit& hit) {
  return {collider, hit.point, hit.normal, hit.distance};
}

void Cast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers, auto onHit) {
  const std::optional<Way> way = WayOf(origin, radius, direction, distance);
  if (!way) return;
  PhysicsWorld::Current().SyncedColliders().Visit(way->area, layers, [&](Collider2D& collider, const Rect& bounds) {
    if (!MayMeet(*way, bounds)) return;
    if (const auto hit = collider.Cast(way->origin, way->direction, way->distance, way->radius)) {
      onHit(HitOf(collider, *hit));
    }
  });
}

void Overlap(Vector2 center, float radius, LayerMask layers, auto onOverlap) {
  if (!IsSimulable(center)) return;
  const Rect area = Around(center, center, Tamed(radius, 0, kLargestMeasure));
  PhysicsWorld::Current().SyncedColliders().Visit(area, layers, [&](Collider2D& collider, const Rect&) {
    const float distance = collider.DistanceTo(center);
    // The first test lets a circle of radius 0 find the colliders that contain its centre. A
    // collider exactly `radius` away is left out.
    if (distance == 0 || distance < radius) onOverlap(collider);
  });
}

// Hits at equal distances keep the order they were found in: among 1, 3 and 3, a new 3 goes last.
auto PlaceOf(const RaycastHit2D& hit, auto&& hits) {
  return std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit2D::distance);
}

}  // namespace

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
  RaycastHit2D nearest;
  Cast(origin, 0, direction, distance, layers, [&](const RaycastHit2D& hit) {
    if (!nearest || hit.distance < nearest.distance) nearest = hit;
  });
  return nearest;
}

RaysFrom::RaysFrom(Vector2 origin, float reach, LayerMask layers)
    : _origin(origin), _reach(Tamed(reach, 0, kLargestMeasure)), _layers(layers) {
  if (!IsSimulable(origin)) return;
  // Wider than any ray's area by far more than rounding, so that every collider that a ray's area touches is listed.
  const float margin = (_reach + std::abs(origin.x) + std::abs(origin.y)) * 1e-4f;
  _isListed = true;
  const auto list = [&](Collider2D& collider, const Rect& bounds) {
    // The 33rd collider clears the flag, and each ray is then cast in full, since a partial list
    // could miss the nearest hit.
    if (_nearCount == kMostNear) {
      _isListed = false;
    } else {
      _near[_nearCount++] = {bounds, &collider, std::nullopt};
    }
  };
  PhysicsWorld::Current().SyncedColliders().Visit(Around(origin, origin, _reach + margin), layers, list);
}

RaycastHit2D RaysFrom::Raycast(Vector2 direction, float distance) const {
  const std::optional<Way> way = WayOf(_origin, 0, direction, distance);
  if (!_isListed || !way || way->distance > _reach) return Physics2D::Raycast(_origin, direction, distance, _layers);
  RaycastHit2D nearest;
  for (const Near& near : std::span(_near).first(_nearCount)) {
    if (!ColliderIndex::Touch(near.bounds, way->area) || !MayMeet(*way, near.bounds)) continue;
    // Worked out once per collider and kept for later rays, which is possible because they all
    // share the origin and a radius of 0.
    if (!near.start) near.start = near.collider->StartCast(_origin, 0);
    const auto hit = near.collider->Cast(*near.start, way->direction, way->distance);
    if (hit && (!nearest || hit->distance < nearest.distance)) nearest = HitOf(*near.collider, *hit);
  }
  return nearest;
}

void RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, std::vector<RaycastHit2D>& hits) {
  hits.clear();
  Cast(origin, 0, direction, distance, layers, [&](const RaycastHit2D& hit) { hits.insert(PlaceOf(hit, hits), hit); });
}

std::span<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers,
                                   std::span<RaycastHit2D> buffer) {
  size_t count = 0;
  Cast(origin, radius, direction, distance, layers, [&](const RaycastHit2D& hit) {
    const auto place = PlaceOf(hit, buffer.first(count));
    // At the end of the whole buffer the hit is no nearer than those kept, or the buffer is empty.
    // Otherwise a full buffer loses its last hit: with room for 2 and holding 1 and 4, a hit at 2
    // leaves 1 and 2.
    if (place == buffer.end()) return;
    count = std::min(count + 1, buffer.size());
    std::shift_right(place, buffer.first(count).end(), 1);
    *place = hit;
  });
  return buffer.first(count);
}

Ref<Collider2D> OverlapCircle(Vector2 center, float radius, LayerMask layers) {
  Ref<Collider2D> found;
  Overlap(center, radius, layers, [&](Collider2D& collider) { found = collider; });
  return found;
}

void OverlapCircleAll(Vector2 center, float radius, LayerMask layers, std::vector<Ref<Collider2D>>& colliders) {
  colliders.clear();
  Overlap(center, radius, layers, [&](Collider2D& collider) { colliders.emplace_back(collider); });
}

void IgnoreCollision(Collider2D& first, Collider2D& second, bool ignore) {
  // Both sides keep the mark, so GetIgnoreCollision needs to ask just one.
  first.SetIgnoring(second, ignore);
  second.SetIgnoring(first, ignore);
}

bool GetIgnoreCollision(const Collider2D& first, const Collider2D& second) { return first.IsIgnoring(second); }

Vector2 Gravity() { return PhysicsWorld::Current().Gravity(); }

double SolverSeconds() { return PhysicsWorld::Current().SolverSeconds(); }

}  // namespace Engine::Physics2D
