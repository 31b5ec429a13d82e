#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// What a ray or a swept circle met; false when it met nothing.
struct RaycastHit2D {
  explicit operator bool() const { return collider.GetLifetime().IsSet(); }

  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
};

/// Questions to the physical world. They see triggers too, allocate nothing, and accept any direction and length. A
/// cast that starts inside a collider hits it at distance 0. A collider is reported once, and lists of hits come
/// nearest first.
namespace Physics2D {

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers);
/// Refills `hits`.
void RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers, std::vector<RaycastHit2D>& hits);
/// Answers the part of `buffer` that it filled; hits that do not fit are the farthest.
std::span<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers,
                                   std::span<RaycastHit2D> buffer);

/// Rays from one point that answer as `Raycast` would, for a caller that casts a fan of them: it finds the colliders
/// around the point once. Nothing in the world may change while it is in use.
class RaysFrom {
 public:
  /// For rays no longer than `reach`; a longer one costs what `Raycast` does.
  RaysFrom(Vector2 origin, float reach, LayerMask layers);

  RaycastHit2D Raycast(Vector2 direction, float distance) const;

 private:
  static constexpr size_t kMostNear = 32;
  struct Near {
    Rect bounds;
    Collider2D* collider;
    /// Found for the first ray that reaches the collider.
    mutable std::optional<Collider2D::CastStart> start;
  };

  Vector2 _origin;
  float _reach = 0;
  LayerMask _layers;
  /// When the point is no place to cast from, or too crowded to list, each ray is cast alone.
  bool _isListed = false;
  size_t _nearCount = 0;
  std::array<Near, kMostNear> _near;
};

/// Any one collider that the circle touches.
Ref<Collider2D> OverlapCircle(Vector2 center, float radius, LayerMask layers);
/// Refills `colliders`.
void OverlapCircleAll(Vector2 center, float radius, LayerMask layers, std::vector<Ref<Collider2D>>& colliders);

void IgnoreCollision(Collider2D& first, Collider2D& second, bool ignore = true);
bool GetIgnoreCollision(const Collider2D& first, const Collider2D& second);

Vector2 Gravity();
/// The real time spent inside Box2D's step since the runtime began.
double SolverSeconds();

}  // namespace Physics2D
}  // namespace Engine
