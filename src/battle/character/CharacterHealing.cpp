/*
 * Heals a fighter each physics step by its own recovery plus the speeds of outside sources. Damage
 * and freezing restart the delay before its own recovery, but do not hold back outside healing.
 * The effect is on only while health really rises.
 */
#include "battle/character/CharacterHealing.h"

#include <utility>

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void CharacterHealing::Describe(Fields& fields) {
  fields("_health", _health).OrFromSameObject().Required();
  fields("_healFX", _healFX);
}

void CharacterHealing::StartHealing(const Object& source, float speed) {
  // Removing the old entry first makes a repeated start replace the speed instead of adding to it.
  StopHealing(source);
  _externalHealingSources.push_back({source.GetLifetime(), speed});
}

void CharacterHealing::StopHealing(const Object& source) {
  std::erase_if(_externalHealingSources, [&](const Source& entry) { return entry.lifetime == source.GetLifetime(); });
}

void CharacterHealing::OnDamageReceived() { _recoveryDelayTimer = _health->Config().HealthRecoveryDelay; }

void CharacterHealing::OnPhysicsStep() {
  _recoveryDelayTimer -= Clock::PhysicsStep();
  // Restarted every step while frozen, so recovery waits a full delay after the thaw.
  if (_health->GetCharacter()->IsFrozen()) _recoveryDelayTimer = _health->Config().HealthRecoveryDelay;

  const float rate = HealingRate();
  // At a rate of 15 and a step of 0.02 seconds this adds 0.3. Heal returns false at full health or
  // after death, which also switches the effect off.
  const bool isHealing = rate > 0 && _health->Heal(rate * Clock::PhysicsStep());
  if (std::exchange(_isHealing, isHealing) != isHealing && _healFX) _healFX->SetActive(isHealing);
}

float CharacterHealing::HealingRate() const {
  float rate = _recoveryDelayTimer <= 0 ? _health->Config().HealthRecoverySpeed : 0;
  for (const Source& source : _externalHealingSources) {
    if (source.lifetime.IsAlive()) rate += source.speed;
  }
  return rate;
}

}  // namespace Feature::Gameplay
