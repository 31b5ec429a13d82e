/*
 * Gathers a fighter's modifiers and turns the base damage of a hit into the damage taken. The
 * formula runs on the victim's component and reaches into the attacker's for the bonuses that the
 * attacker brings. Working it out changes state, because the attacker's charge and first-shot
 * bonus are used up, so it must run once for a hit and not as a preview.
 */
#include "battle/modifiers/CharacterBoosters.h"

#include <utility>

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/MasteryRewards.h"
#include "battle/modifiers/WeaponChargerAIModule.h"
#include "battle/weapons/MeleeWeapon.h"
#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"

namespace Feature::Gameplay {

using namespace Engine;

void CharacterBoosters::Describe(Fields& fields) { fields("_character", _character).OrFromSameObject().Required(); }

void CharacterBoosters::AddBooster(BoosterType type) {
  switch (type) {
    case BoosterType::IncreaseRange:
      _extraShootingRange += _config.ExtraShootingRange;
      _extraShootingRangeSitting += _config.ExtraShootingRangeSitting;
      return;
    case BoosterType::IncreaseBulletDamage:
      // Two boosters of 0.25 raise the multiplier from 1 to 1.5.
      _bulletDamageMultiplier += _config.BulletDamageMultiplier;
      return;
    case BoosterType::IncreaseMeleeDamage:
      _meleeDamageMultiplier += _config.MeleeDamageMultiplier;
      return;
    case BoosterType::QuickReload:
      // Two boosters of 0.8 leave 0.64 of the reload time.
      _reloadTimeMultiplier *= _config.ReloadTimeMultiplier;
      return;
    case BoosterType::FireRateIncrease:
      _fireRateMultiplier *= _config.FireRateMultiplier;
      return;
  }
  throw ArgumentOutOfRangeError("The argument 'type' is not a kind of booster.");
}

bool CharacterBoosters::WeaponIsCharged() const { return WeaponCharger && WeaponCharger->IsCharged(); }

bool CharacterBoosters::PowerKneelingEnabled() const {
  return _character && _character->Config().Skills.PowerKneeling && _character->IsSitting() && !_character->IsDead() &&
         !_character->IsFrozen();
}

float CharacterBoosters::ApplyDamageTakenModifiers(float baseDamage, Ref<Character> attacker, DamageType damageType) {
  float extraShare = _tacticalTaggerDamageTakenMultiplier;
  float flatBonus = 0;
  // Damage of other types, or without an attacker, gets no bonus from the attacker and leaves the
  // charge and first shot unspent.
  if (attacker && (damageType == DamageType::Bullet || IsMelee(damageType))) {
    CharacterBoosters& source = attacker->Boosters();
    extraShare += ExtraShareFrom(source, damageType) + source.SpendCharge();
    if (damageType == DamageType::Bullet) flatBonus = source.SpendFirstShot();
  }

  // Shares add up before they multiply, and the flat bonus is not scaled by them: base 10 with
  // shares 0.5 and 0.2 and a bonus of 5 gives 5 + 1.7 * 10 = 22. The factors below then scale the
  // whole, bonus included.
  float damage = flatBonus + (1 + extraShare) * baseDamage;
  if (const auto& blade = _character->GetMeleeWeapon(); blade && IsMelee(damageType))
    damage *= 1 - blade->ProtectionFromMelee();
  if (IsLeftAlone()) damage *= LeftAloneReceivedDamage;
  return damage * _ghostDamageTakenMultiplier;
}

float CharacterBoosters::ExtraShareFrom(const CharacterBoosters& attacker, DamageType damageType) const {
  const auto& mastery = _character->Context().GetMasteryRewards();
  float share = 0;
  if (_character->IsBoss()) share += attacker.ExtraBossDamage;
  // This share is the victim's own value, set by CharacterFreeze::Freeze; the others come from the
  // attacker.
  if (_character->IsFrozen() && IsMelee(damageType)) share += MeleeDamageVulnerabilityWhenFrozen;
  if (mastery && mastery->VengeanceTarget() == _character) share += attacker.ExtraVengeanceDamage;
  if (attacker.IsLeftAlone()) share += attacker.ExtraLeftAloneDamage;
  return share;
}

float CharacterBoosters::SpendCharge() {
  if (!WeaponCharger) return 0;
  // The share is read before the reset, which starts the charge over.
  const float share = WeaponCharger->ExtraDamageMultiplier();
  WeaponCharger->Reset();
  return share;
}

// The first bullet clears the flag even when the bonus is 0.
float CharacterBoosters::SpendFirstShot() { return std::exchange(FirstHit, false) ? ExtraFirstShotDamage : 0; }

bool CharacterBoosters::IsLeftAlone() const {
  if (_character->GetCharacterType() != Configs::CharacterType::AICompanion) return false;
  const Ref<Character> player = _character->Context().GetCharactersPool()->MainCharacter();
  return player && player->IsDead();
}

}  // namespace Feature::Gameplay
