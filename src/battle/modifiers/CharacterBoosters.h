#pragma once

#include "battle/BattleFwd.h"
#include "battle/character/DamageType.h"
#include "battle/modifiers/BoostersConfig.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class WeaponChargerAIModule;

/// The one place where all of a fighter's combat modifiers meet, and the battle's damage formula.
class CharacterBoosters final : public Engine::Component {
 public:
  void Init(const BoostersConfig& config) { _config = config; }
  void AddBooster(BoosterType type);

  /// What this fighter takes from a hit. A bullet or a strike spends the attacker's charge and first-shot bonus.
  float ApplyDamageTakenModifiers(float baseDamage, Engine::Ref<Character> attacker, DamageType damageType);

  bool WeaponIsCharged() const;
  bool PowerKneelingEnabled() const;
  float BulletDamageMultiplier() const { return _bulletDamageMultiplier + (PowerKneelingEnabled() ? 1.0f : 0.0f); }
  float MeleeDamageMultiplier() const { return _meleeDamageMultiplier; }
  float SpeedMultiplier() const { return _specialEnemySpeedMultiplier * _tacticalTaggerSpeedMultiplier; }
  float ExtraShootingRange() const { return _extraShootingRange; }
  float ExtraShootingRangeSitting() const { return _extraShootingRangeSitting; }
  /// Multiplies the time between bursts.
  float FireRateMultiplier() const { return _fireRateMultiplier; }
  float ReloadTimeMultiplier() const { return _reloadTimeMultiplier; }

  void SetGhostDamageTakenMultiplier(float multiplier) { _ghostDamageTakenMultiplier = multiplier; }
  void SetGhostSpeedMultiplier(float multiplier) { _specialEnemySpeedMultiplier = multiplier; }
  void SetSwarmSpeedMultiplier(float multiplier) { _specialEnemySpeedMultiplier = multiplier; }
  /// The share of extra damage: 0 is untagged.
  void SetTacticalTaggerDamageTakenMultiplier(float extra) { _tacticalTaggerDamageTakenMultiplier = extra; }
  void SetTacticalTaggerSpeedMultiplier(float multiplier) { _tacticalTaggerSpeedMultiplier = multiplier; }

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<WeaponChargerAIModule> WeaponCharger;
  /// Until the first bullet hits.
  bool FirstHit = true;
  float ExtraFirstShotDamage = 0;
  // Shares of the base damage.
  float ExtraBossDamage = 0;
  float ExtraVengeanceDamage = 0;
  float ExtraLeftAloneDamage = 0;
  float MeleeDamageVulnerabilityWhenFrozen = 0;
  /// Multiplies what the companion takes while the main character is dead.
  float LeftAloneReceivedDamage = 1;

 private:
  float ExtraShareFrom(const CharacterBoosters& attacker, DamageType damageType) const;
  float SpendCharge();
  float SpendFirstShot();
  bool IsLeftAlone() const;

  Engine::Ref<Character> _character;

  BoostersConfig _config;
  float _extraShootingRange = 0;
  float _extraShootingRangeSitting = 0;
  float _fireRateMultiplier = 1;
  float _reloadTimeMultiplier = 1;
  float _meleeDamageMultiplier = 1;
  float _bulletDamageMultiplier = 1;
  float _ghostDamageTakenMultiplier = 1;
  float _tacticalTaggerDamageTakenMultiplier = 0;
  float _specialEnemySpeedMultiplier = 1;
  float _tacticalTaggerSpeedMultiplier = 1;
};

}  // namespace Feature::Gameplay
