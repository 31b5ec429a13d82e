/*
 * Gathers the colliders of two chosen groups and tells the physics to ignore every pairing between
 * them, once on creation and again when either choice changes.
 */
#include "battle/ragdoll/DisableCollider2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

using namespace Engine;

void DisableCollider2D::Describe(Fields& fields) {
  fields("target1", target1);
  fields("target2", target2);
}

void DisableCollider2D::OnFrame() {
  // Both targets are public and may be changed while the game runs, so they are compared with the
  // last applied pair.
  if (target1 != currentTarget1 || target2 != currentTarget2) Apply();
}

void DisableCollider2D::Apply() {
  const auto others = CollidersOf(target2);
  for (const auto& collider : CollidersOf(target1)) {
    for (const auto& other : others) Physics2D::IgnoreCollision(*collider, *other);
  }
  currentTarget1 = target1;
  currentTarget2 = target2;
}

std::vector<Ref<Collider2D>> DisableCollider2D::CollidersOf(Target target) const {
  if (target == Target::ThisColliders) return GetComponents<Collider2D>();
  auto colliders = GetComponentsInChildren<Collider2D>();
  if (target == Target::ChildrenColliders) {
    // The search through the children also returns this object's own colliders, which are taken
    // out here by comparing the owners' addresses.
    std::erase_if(colliders, [this](const auto& collider) { return &collider->GetSceneObject() == &GetSceneObject(); });
  }
  return colliders;
}

}  // namespace Jointwell
