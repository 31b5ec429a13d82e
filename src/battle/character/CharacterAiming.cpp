/*
 * Turns the fighter's aim a step each frame. The brain's aim comes first, sideways movement
 * second, and with neither the last aim stands. Nothing turns until Init has supplied the fighter.
 */
#include "battle/character/CharacterAiming.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kShortestAim = 0.01f;
}

void CharacterAiming::Describe(Fields& fields) { fields("_movement", _movement).OrFromSameObject().Required(); }

void CharacterAiming::Init(Character& character) { _character = character; }

void CharacterAiming::OnFrame() {
  if (!_character) return;
  Vector2 target = _character->Behaviour()->AimingDirection();
  if (target.Length() < kShortestAim) {
    const float sideways = _movement->MoveDirection().x;
    if (std::abs(sideways) < CharacterMovement::kSidewaysThreshold) return;
    target = sideways > 0 ? Vector2::Right() : Vector2::Left();
  }

  // The blend is a share of the remaining gap, so the turn slows as it closes: a rotation speed of
  // 10 over 0.02 seconds gives 0.2, a fifth of what is left.
  const float blend = _character->Config().Aiming.HandRotationSpeed * Clock::FrameTime();
  _aimingAngle = Math::LerpAngle(_aimingAngle, target.Angle(), blend);
  _aimingDirection = Vector2::FromAngle(_aimingAngle);
}

}  // namespace Feature::Gameplay
