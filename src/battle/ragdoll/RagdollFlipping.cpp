/*
 * Turns the rig's pictures to one side by the sign of their x scale and by choosing between two
 * stored positions.
 */
#include "battle/ragdoll/RagdollFlipping.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

void RagdollFlipping::SideRotationTarget::Describe(Engine::Fields& fields) {
  fields("Target", Target).Required();
  fields("RightPos", RightPos);
  fields("LeftPos", LeftPos);
}

void RagdollFlipping::Describe(Engine::Fields& fields) {
  fields("_flipTargets", _flipTargets);
  fields("_flipPositionTargets", _flipPositionTargets);
}

void RagdollFlipping::SetLookLeft(bool left, bool force) {
  // OnStart asks for the side already stored, so it needs force to get past this test.
  if (left == _looksLeft && !force) return;
  _looksLeft = left;
  for (const auto& target : _flipTargets) {
    // Taking the absolute value keeps a repeated call from flipping back: -1.2 turned right gives
    // 1.2, and then 1.2 again.
    const Engine::Vector2 scale = target->LocalScale();
    target->SetLocalScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
  }
  for (const SideRotationTarget& side : _flipPositionTargets)
    side.Target->SetLocalPosition(left ? side.LeftPos : side.RightPos);
}

}  // namespace Feature::Gameplay
