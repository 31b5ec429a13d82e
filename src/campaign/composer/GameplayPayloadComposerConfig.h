#pragma once

#include <memory>

#include "battle/flow/GearConfigs.h"

namespace Feature::Composer {

/// One of the player's two fighters, before any gear or skill.
struct FighterDefaults {
  Gameplay::Configs::CharacterDescription GetDescription() const;

  Gameplay::Configs::CharacterMovementConfig MovementConfig;
  Gameplay::Configs::CharacterAimingConfig AimingConfig;
  Gameplay::Configs::CharacterBehaviourConfig BehaviourConfig;
  Gameplay::Configs::CharacterSkillsConfig SkillsConfig;
  std::shared_ptr<Gameplay::Configs::RangedWeaponConfigScriptable> RangedWeapon;
  std::shared_ptr<Gameplay::Configs::MeleeWeaponConfigScriptable> MeleeWeapon;
  std::shared_ptr<Gameplay::Configs::CharacterCostumeConfigScriptable> Costume;
  /// The template of the brain.
  Engine::AssetReference Behaviour;
};

/// What every battle starts from.
struct GameplayPayloadComposerConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Engine::AssetReference RegularSetup;
  Engine::AssetReference TutorialSetup;
  Engine::AssetReference RadiationZoneSetup;
  FighterDefaults MainCharacter;
  FighterDefaults Companion;
  Gameplay::Configs::CompanionBehaviourConfig DefaultCompanionBehaviourConfig;
  Gameplay::Configs::CompanionBehaviourConfig RadiationCompanionBehaviourConfig;
};

}  // namespace Feature::Composer
