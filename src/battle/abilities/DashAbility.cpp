/*
 * Teleports the fighter and leaves a streak that runs after it. The ability picks a direction,
 * asks the level for a node near the end point and moves the fighter there at once. It then hands
 * the old position to the trail, which closes the gap frame by frame until its timer runs out.
 */
#include "battle/abilities/DashAbility.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "battle/weapons/MeleeWeapon.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kRestingStick = 0.01f;
}

void DashTrail::Describe(Fields& fields) {
  fields("_speed", _speed);
  fields("_duration", _duration);
}

void DashTrail::Begin(Vector2 position) {
  _position = position;
  _timer = _duration;
  GetTransform().SetPosition(position);
  GetSceneObject().SetActive(true);
}

void DashTrail::OnFrame() {
  _timer -= Clock::FrameTime();
  if (_timer < 0) return GetSceneObject().SetActive(false);
  // Works from the stored position, not the transform's, since the parent may have moved the trail
  // along. At a speed of 10, a frame of 0.02 s closes a fifth of the gap.
  _position = Lerp(_position, GetTransform().Parent()->Position(), _speed * Clock::FrameTime());
  GetTransform().SetPosition(_position);
}

void DashAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_dashDistance", _dashDistance);
  fields("_trail", _trail).Required();
}

void DashAbility::ActivateAbility() {
  Character& fighter = *GetCharacter();
  Vector2 direction = fighter.Movement().MoveDirection();
  if (direction.Length() < kRestingStick) direction = fighter.Aiming().AimingDirection();

  const Vector2 start = fighter.Position();
  const auto node = fighter.Context().GetLevel()->FindNearestNodePosition(start + direction * _dashDistance);
  // The fighter stays put, though Activate has already restarted the cooldown.
  if (!node) return;

  fighter.GetTransform().SetPosition(*node);
  _trail->Begin(start);
  if (fighter.GetMeleeWeapon()) fighter.GetMeleeWeapon()->TemporaryDisableActivationDelay();
}

}  // namespace Feature::Gameplay
