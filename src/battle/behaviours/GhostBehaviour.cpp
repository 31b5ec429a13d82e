/*
 * Turns a fighter visible and invisible in turns, on one timer that restarts at each timed change.
 * Vanishing fades the sprites, sets the speed multiplier, disables the weapon and applies the
 * extra damage taken. The last two outlast the return to sight, and `Recover` lifts each after its
 * own delay. The character is fetched from `_behaviour` at the start, so the brain must have been
 * given one by then.
 */
#include "battle/behaviours/GhostBehaviour.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/CharacterOutlines.h"
#include "battle/presentation/CharacterSprites.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kEffectDuration = 1;
}

void GhostBehaviour::Describe(Fields& fields) {
  fields("_visibilityDuration", _visibilityDuration);
  fields("_invisibilityDuration", _invisibilityDuration);
  fields("_transparency", _transparency);
  fields("_invisibilitySpeedMultiplier", _invisibilitySpeedMultiplier);
  fields("_appearGracePeriodDuration", _appearGracePeriodDuration);
  fields("_appearExtraDamageTaken", _appearExtraDamageTaken);
  fields("_appearExtraDamageTakenDuration", _appearExtraDamageTakenDuration);
  fields("_behaviour", _behaviour).OrFromSameObject().Required();
  fields("_fx", _fx).Required();
  fields.Check(_transparency >= 0 && _transparency <= 1,
               "_transparency must be from 0 to 1: it is the opacity of the ghost's pictures while it is unseen");
}

void GhostBehaviour::OnStart() { _character = _behaviour->GetCharacter(); }

void GhostBehaviour::OnPhysicsStep() {
  const bool isInvisible = _character->IsInvisible();
  // A dead or frozen fighter is always shown. The early return also holds the timer and `Recover`,
  // so a ghost frozen just after appearing stays disarmed until it thaws.
  if (_character->IsDead() || _character->IsFrozen()) {
    if (isInvisible) SetInvisible(false);
    return;
  }

  _timer += Clock::PhysicsStep();
  // With 5 seconds visible and 3 invisible, the timer runs past 5, restarts, runs past 3 and
  // restarts again.
  if (_timer > (isInvisible ? _invisibilityDuration : _visibilityDuration)) {
    _timer = 0;
    SetInvisible(!isInvisible);
  } else if (!isInvisible) {
    Recover();
  }
}

// Both delays count from the last timed change. One as long as `_visibilityDuration` or longer is
// not reached before the ghost vanishes again, so its effect then never lifts between two turns.
void GhostBehaviour::Recover() {
  if (_weaponDisabled && _timer > _appearGracePeriodDuration) SetWeaponDisabled(false);
  if (_receivedDamageIncreased && _timer > _appearExtraDamageTakenDuration) SetReceivedDamageIncreased(false);
}

void GhostBehaviour::SetInvisible(bool invisible) {
  Fade(invisible);
  _character->SetIsInvisible(invisible);
  _character->Boosters().SetGhostSpeedMultiplier(invisible ? _invisibilitySpeedMultiplier : 1);
  if (invisible) {
    SetWeaponDisabled(true);
    SetReceivedDamageIncreased(true);
  }
  // An effect that is still playing is left alone, because the end of the first would switch off a
  // second one early.
  if (!_fx->IsActiveSelf()) PlayEffect().Forget();
}

void GhostBehaviour::Fade(bool invisible) const {
  for (const auto& sprite : _character->GetComponent<CharacterSprites>()->Sprites()) {
    Color color = sprite->GetColor();
    // Only the alpha changes, and appearing sets it to 1 whatever it was before the ghost
    // vanished.
    color.a = invisible ? _transparency : 1;
    sprite->SetColor(color);
  }
  if (const auto outlines = _character->GetComponent<CharacterOutlines>()) outlines->SetEnabled(!invisible);
}

void GhostBehaviour::SetWeaponDisabled(bool isDisabled) {
  _weaponDisabled = isDisabled;
  // A fighter may have no weapon; the flag above is kept all the same, for `Recover` to read.
  if (const auto& gun = _character->GetWeapon()) gun->SetIsDisabled(isDisabled);
}

void GhostBehaviour::SetReceivedDamageIncreased(bool isIncreased) {
  _receivedDamageIncreased = isIncreased;
  _character->Boosters().SetGhostDamageTakenMultiplier(isIncreased ? _appearExtraDamageTaken : 1);
}

Task<> GhostBehaviour::PlayEffect() {
  _fx->SetActive(true);
  co_await Delay(kEffectDuration);
  _fx->SetActive(false);
}

}  // namespace Feature::Gameplay
