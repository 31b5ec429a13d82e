/*
 * Runs an ability's cooldown in physics steps and keeps asking for the ability apart from carrying
 * it out. Activate restarts the cooldown and sets a flag, and the next physics step clears that
 * flag and calls the subclass's ActivateAbility. Init has to come first, because without a living
 * fighter IsReady refuses the request.
 */
#include "battle/abilities/CharacterAbilityBase.h"

#include "battle/character/Character.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"

namespace Feature::Gameplay {

using namespace Engine;

void CharacterAbilityBase::Describe(Fields& fields) {
  fields("_buttonSprite", _buttonSprite);
  fields("_baseCooldown", _baseCooldown);
  fields("_cooldownMultiplier", _cooldownMultiplier);
  fields("_activationSound", _activationSound);
  fields("ActivationLogic", _activationLogic).OrFromSameObject();
}

void CharacterAbilityBase::Init(Character& character, int level) {
  _character = character;
  _level = level;
  // With a base of 10 s and a multiplier of 0.9, level 1 keeps 10 s and level 3 gets 8.1 s.
  _cooldownTimer = _cooldown = _baseCooldown * std::pow(_cooldownMultiplier, static_cast<float>(level - 1));
}

bool CharacterAbilityBase::IsReady(float& cooldown) const {
  const bool hasFighter = _character && !_character->IsDead();
  cooldown = hasFighter ? _cooldownTimer : -1;
  return hasFighter && _cooldownTimer <= 0;
}

bool CharacterAbilityBase::Activate() {
  if (float cooldown = 0; !IsReady(cooldown)) return false;
  _activationPending = true;
  _cooldownTimer = _cooldown;
  return true;
}

void CharacterAbilityBase::OnPhysicsStep() {
  _cooldownTimer -= Clock::PhysicsStep();
  if (!std::exchange(_activationPending, false)) return;
  ActivateAbility();
  if (_activationSound) _activationSound->Play();
}

}  // namespace Feature::Gameplay
