#include "battle/abilities/ShieldAbility.h"

#include <utility>

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {
namespace {

/// Shields up at once before their list grows.
constexpr std::size_t kShieldsRoom = 16;

}  // namespace

using namespace Engine;

void ShieldAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_shieldView", _shieldView).Required();
  fields("_duration", _duration);
  fields("_radius", _radius);
  fields("_extraDuration", _extraDuration);
}

Configs::TeamId ShieldAbility::GetTeamId() const { return GetCharacter()->GetTeamId(); }

void ShieldAbility::OnStart() {
  // The list of shields is made while the fighter spawns, not when the first shield goes up in the middle of a fight.
  if (const Ref<Character>& character = GetCharacter()) {
    _tracker = character->Context().GetObjectTracker();
    _tracker->Reserve<ShieldAbility>(kShieldsRoom);
  }
}

void ShieldAbility::ActivateAbility() {
  _timer = _duration + LevelBonus(_extraDuration);
  if (std::exchange(_isActive, true)) return;
  _shieldView->SetActive(true);
  _tracker = GetCharacter()->Context().GetObjectTracker();
  _tracker->Add<ShieldAbility>(this);
}

void ShieldAbility::OnPhysicsStep() {
  CharacterAbilityBase::OnPhysicsStep();
  if (!_isActive) return;
  _timer -= Clock::PhysicsStep();
  if (_timer < 0) Deactivate();
}

void ShieldAbility::Deactivate() {
  if (!std::exchange(_isActive, false)) return;
  _shieldView->SetActive(false);
  if (_tracker) _tracker->Remove<ShieldAbility>(this);
}

}  // namespace Feature::Gameplay
