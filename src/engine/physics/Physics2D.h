#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Collider2D;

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
