#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/CharacterDescription.h"
#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
template <typename T>
class Template;
}  // namespace Engine

namespace Feature::Gameplay {
class Weapon;
}  // namespace Feature::Gameplay

// The assets of costumes and weapons. Each gives its own numbers at level 1 and grows by a fixed step a level.
namespace Feature::Gameplay::Configs {

struct CharacterCostumeConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  /// The recovery grows by the same ratio as the health.
  CharacterCostumeDescription GetDescription(int level) const;
  float HealthMultiplierPerLevel() const { return ExtraHealthPerLevel / HealthConfig.MaxHealth + 1; }

  CharacterHealthConfig HealthConfig;
  Engine::AssetReferenceTo<Engine::Template<Character>> Skin;
  float ExtraHealthPerLevel = 0;
};

struct RangedWeaponConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  RangedWeaponDescription GetDescription(int level) const;
  float DamageMultiplierPerLevel() const { return ExtraDamagePerLevel / Config.BulletDamage + 1; }
  float DamagePerSecond() const;

  RangedWeaponConfig Config;
  Engine::AssetReferenceTo<Engine::Template<Weapon>> Prefab;
  float ExtraDamagePerLevel = 0;
};

struct MeleeWeaponConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  MeleeWeaponDescription GetDescription(int level) const;
  float DamageMultiplierPerLevel() const { return ExtraDamagePerLevel / Config.Damage + 1; }
  float DamagePerSecond() const { return Config.Damage / Config.ActivationDelay; }

  MeleeWeaponConfig Config;
  Engine::AssetReferenceTo<Engine::Sprite> Visual;
  float ExtraDamagePerLevel = 0;
};

}  // namespace Feature::Gameplay::Configs
