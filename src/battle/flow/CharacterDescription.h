#pragma once

#include <optional>
#include <vector>

#include "battle/flow/CharacterConfig.h"
#include "battle/flow/WeaponConfigs.h"
#include "engine/assets/AssetHandle.h"

namespace Feature::Gameplay::Configs {

/// An ability or an AI module.
struct AbilityDescription {
  int Level = 1;
  Engine::AssetReference Prefab;
};

struct RangedWeaponDescription {
  RangedWeaponConfig Config;
  Engine::AssetReference Prefab;
};

struct MeleeWeaponDescription {
  MeleeWeaponConfig Config;
  /// The blade's sprite.
  Engine::AssetReference Visual;
};

struct CharacterCostumeDescription {
  CharacterHealthConfig HealthConfig;
  Engine::AssetReference Skin;
};

/// Everything that it takes to spawn one fighter.
struct CharacterDescription {
  CharacterConfig Config;
  /// The template of the body.
  Engine::AssetReference Skin;
  /// The template of the brain.
  Engine::AssetReference Behaviour;
  std::optional<RangedWeaponDescription> RangedWeapon;
  std::optional<MeleeWeaponDescription> MeleeWeapon;
  std::vector<AbilityDescription> Abilities;
  std::vector<AbilityDescription> AIModules;
};

}  // namespace Feature::Gameplay::Configs
