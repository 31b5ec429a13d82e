#pragma once

#include <memory>
#include <optional>

#include "battle/flow/BattleKinds.h"
#include "battle/flow/CharacterDescription.h"
#include "battle/flow/SimulationResult.h"

namespace Feature::Gameplay::Configs {

/// The input of one battle.
struct GameplayStatePayload {
  GameMode Mode = GameMode::Mission;
  Configs::CampaignLevelId CampaignLevelId;
  /// Without one the battle returns to the main menu.
  std::shared_ptr<IGameplayCompletionHandler> CompletionHandler;
  Engine::AssetReference MissionConfig;
  Engine::AssetReference GameplaySetup;
  Configs::HiveMindParameters HiveMindParameters;
  Configs::CompanionBehaviourConfig CompanionBehaviourConfig;
  /// None in the radiation zone.
  std::optional<CharacterDescription> MainCharacterDescription;
  /// None in the tutorial.
  std::optional<CharacterDescription> CompanionDescription;
};

}  // namespace Feature::Gameplay::Configs
