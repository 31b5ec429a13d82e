/*
 * Holds the data a battle is composed from: setups, two fighters' defaults and the companion's
 * behaviour variants. Describe fills the fields, after which GetDescription can build a fighter's
 * battle description from them. The behaviour and setup types are only named here, since the asset
 * references need no definition at this point.
 */
#pragma once

#include <memory>

#include "battle/flow/GearConfigs.h"

namespace Feature::Gameplay {
class CharacterBehaviour;
}  // namespace Feature::Gameplay

namespace Feature::Gameplay::Data::Scriptables {
class GameplaySetupScriptable;
}  // namespace Feature::Gameplay::Data::Scriptables

namespace Feature::Composer {

/// One of the player's two fighters, before any gear or skill.
struct FighterDefaults {
  Gameplay::Configs::CharacterDescription GetDescription() const;

  // No health config stands beside these, because GetDescription takes it from the costume.
  Gameplay::Configs::CharacterMovementConfig MovementConfig;
  Gameplay::Configs::CharacterAimingConfig AimingConfig;
  Gameplay::Configs::CharacterBehaviourConfig BehaviourConfig;
  Gameplay::Configs::CharacterSkillsConfig SkillsConfig;
  // This and the two pointers below must not be null when GetDescription runs.
  std::shared_ptr<Gameplay::Configs::RangedWeaponConfigScriptable> RangedWeapon;
  std::shared_ptr<Gameplay::Configs::MeleeWeaponConfigScriptable> MeleeWeapon;
  std::shared_ptr<Gameplay::Configs::CharacterCostumeConfigScriptable> Costume;
  /// The template of the brain.
  Engine::AssetReferenceTo<Engine::Template<Gameplay::CharacterBehaviour>> Behaviour;
};

/// What every battle starts from.
struct GameplayPayloadComposerConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Engine::AssetReferenceTo<Gameplay::Data::Scriptables::GameplaySetupScriptable> RegularSetup;
  Engine::AssetReferenceTo<Gameplay::Data::Scriptables::GameplaySetupScriptable> TutorialSetup;
  Engine::AssetReferenceTo<Gameplay::Data::Scriptables::GameplaySetupScriptable> RadiationZoneSetup;
  FighterDefaults MainCharacter;
  FighterDefaults Companion;
  // Separate from Companion.BehaviourConfig, which has another type and is the one GetDescription
  // uses.
  Gameplay::Configs::CompanionBehaviourConfig DefaultCompanionBehaviourConfig;
  Gameplay::Configs::CompanionBehaviourConfig RadiationCompanionBehaviourConfig;
};

}  // namespace Feature::Composer
