/*
 * Charges a weapon over time in three states: Disabled during the delay, then Charging, then
 * Ready. The timer alone decides the state on each physics step, and Reset puts both back to the
 * start. Init also registers the module with the fighter's boosters.
 */
#include "battle/modifiers/WeaponChargerAIModule.h"

#include <utility>

#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

void WeaponChargerAIModule::Describe(Engine::Fields& fields) {
  fields("_chargingDelay", _chargingDelay);
  fields("_chargingTime", _chargingTime);
  fields("_extraDamageMultiplier", _extraDamageMultiplier);
  fields("_chargingVisuals", _chargingVisuals);
  fields("_chargedVisuals", _chargedVisuals);
  fields.Check(_extraDamageMultiplier >= 0,
               "_extraDamageMultiplier must not be negative: it is the share of the damage that a charged hit adds, "
               "and 0 adds nothing");
}

void WeaponChargerAIModule::Init(Character& character, int /*level*/) {
  _character = character;
  character.Boosters().WeaponCharger = this;
}

void WeaponChargerAIModule::Reset() {
  _timer = 0;
  SetState(State::Disabled);
}

void WeaponChargerAIModule::OnPhysicsStep() {
  // Death or freezing loses the whole charge, so the delay has to pass again afterwards.
  if (!_character || _character->IsDead() || _character->IsFrozen()) return Reset();
  _timer += Engine::Clock::PhysicsStep();
  // With a delay of 2 and a charging time of 3, Charging begins after 2 seconds and Ready after 5,
  // which then lasts until a reset.
  if (_timer > _chargingDelay + _chargingTime) {
    SetState(State::Ready);
  } else {
    SetState(_timer > _chargingDelay ? State::Charging : State::Disabled);
  }
}

void WeaponChargerAIModule::SetState(State state) {
  // Leaves early when nothing changed, so the visuals are switched only on a transition.
  if (std::exchange(_state, state) == state) return;
  if (_chargingVisuals) _chargingVisuals->SetActive(state == State::Charging);
  if (_chargedVisuals) _chargedVisuals->SetActive(state == State::Ready);
}

}  // namespace Feature::Gameplay
