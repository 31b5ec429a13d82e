/*
 * Keeps one animator bool set for the character's current pose, and passes its facing to the
 * flipping component each frame. It also turns a named animator event into
 * `SwingAnimationStarted`. Dead or frozen characters keep their last pose and facing.
 */
#include "battle/ragdoll/RagdollAnimations.h"

#include "battle/character/Character.h"
#include "battle/ragdoll/RagdollFlipping.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {
namespace {

// The order of the checks is the priority: sitting, then moving backwards, then walking, landing
// and flying. Moving left in the air while looking right gives "FlyR_backwards", even during a
// landing. The names are literals, so the caller may keep the view.
std::string_view PoseOf(const CharacterMovement& movement, bool looksLeft) {
  if (movement.IsSitting()) return looksLeft ? "SitL" : "SitR";
  if (movement.MovesLeft() != looksLeft) {
    if (movement.IsFlying()) return looksLeft ? "FlyL_backwards" : "FlyR_backwards";
    return looksLeft ? "WalkL_backwards" : "WalkR_backwards";
  }
  if (!movement.IsFlying()) return looksLeft ? "WalkL" : "WalkR";
  if (movement.IsLanding() && std::abs(movement.MoveDirection().x) > CharacterMovement::kSidewaysThreshold) {
    return looksLeft ? "LandL" : "LandR";
  }
  return looksLeft ? "FlyL" : "FlyR";
}

}  // namespace

void RagdollAnimations::Describe(Engine::Fields& fields) {
  fields("_character", _character).Required();
  fields("_animator", _animator).OrFromSameObject().Required();
  fields("_flipping", _flipping).OrFromSameObject().Required();
}

void RagdollAnimations::OnCreate() {
  _animator->EventRaised.Subscribe(this, [this](std::string_view name) {
    if (name == "OnSwingAnimationStarted") OnSwingAnimationStarted();
  });
}

void RagdollAnimations::OnFrame() {
  if (!_character || _character->IsDead() || _character->IsFrozen()) return;

  const bool looksLeft = _character->LooksLeft();
  if (const std::string_view pose = PoseOf(_character->Movement(), looksLeft);
      _character->Movement().CanMove() && pose != _pose) {
    // The old bool is cleared before the new one is set, so two poses are not left on together.
    // `_pose` is empty only before the first pose.
    if (!_pose.empty()) _animator->SetBool(_pose, false);
    _animator->SetBool(pose, true);
    _pose = pose;
  }
  _flipping->SetLookLeft(looksLeft, false);
}

}  // namespace Feature::Gameplay
