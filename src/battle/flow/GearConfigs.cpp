/*
 * Turns costume and weapon assets into the descriptions of gear at a given level. Each
 * GetDescription copies the asset's level 1 numbers, adds a fixed step for each level above the
 * first, and leaves the asset itself unchanged.
 */
#include "battle/flow/GearConfigs.h"

#include "battle/character/Character.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"

namespace Feature::Gameplay::Configs {

namespace {

// Levels count from 1: level 1 gives 0 steps and level 4 gives 3.
float UpgradesAt(int level) { return static_cast<float>(level) - 1; }

}  // namespace

void CharacterCostumeConfigScriptable::Describe(Engine::Fields& fields) {
  fields("HealthConfig", HealthConfig);
  fields("Skin", Skin).Required();
  fields("ExtraHealthPerLevel", ExtraHealthPerLevel);
}

CharacterCostumeDescription CharacterCostumeConfigScriptable::GetDescription(int level) const {
  CharacterHealthConfig health = HealthConfig;
  health.MaxHealth += ExtraHealthPerLevel * UpgradesAt(level);
  // Divides by the asset's own MaxHealth, because the copy's was raised just above. With 100
  // health, 10 extra per level and a recovery of 5, level 3 gives 120 health and 5 + 5 * 0.1 * 2 =
  // 6 recovery, both 1.2 times the base.
  health.HealthRecoverySpeed +=
      health.HealthRecoverySpeed * (ExtraHealthPerLevel / HealthConfig.MaxHealth) * UpgradesAt(level);
  return {health, Skin};
}

void RangedWeaponConfigScriptable::Describe(Engine::Fields& fields) {
  fields("Config", Config);
  fields("Prefab", Prefab).Required();
  fields("ExtraDamagePerLevel", ExtraDamagePerLevel);
}

RangedWeaponDescription RangedWeaponConfigScriptable::GetDescription(int level) const {
  RangedWeaponDescription description{Config, Prefab};
  description.Config.BulletDamage += ExtraDamagePerLevel * UpgradesAt(level);
  return description;
}

float RangedWeaponConfigScriptable::DamagePerSecond() const {
  // Level 1 damage over a whole burst cycle: 3 bullets of 10 damage in a period of 2 seconds make
  // 15.
  return Config.BulletDamage * static_cast<float>(Config.BulletsPerShot) / Config.BurstPeriod();
}

void MeleeWeaponConfigScriptable::Describe(Engine::Fields& fields) {
  fields("Config", Config);
  fields("Visual", Visual).Required();
  fields("ExtraDamagePerLevel", ExtraDamagePerLevel);
}

MeleeWeaponDescription MeleeWeaponConfigScriptable::GetDescription(int level) const {
  MeleeWeaponDescription description{Config, Visual};
  description.Config.Damage += ExtraDamagePerLevel * UpgradesAt(level);
  return description;
}

}  // namespace Feature::Gameplay::Configs
