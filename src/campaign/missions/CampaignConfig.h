#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleKinds.h"
#include "campaign/rewards/SingleRewardConfig.h"
#include "engine/assets/AssetHandle.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Feature::Gameplay::Data::Scriptables {
struct MissionConfig;
}  // namespace Feature::Gameplay::Data::Scriptables

namespace Feature::Missions {

using Gameplay::Configs::CampaignLevelId;
using Gameplay::Configs::GameMode;
using Gameplay::Configs::HiveMindParameters;

struct CampaignMissionConfig {
  void Describe(Engine::Fields& fields);

  Engine::AssetReferenceTo<Gameplay::Data::Scriptables::MissionConfig> Mission;
  /// For a win.
  std::vector<Rewards::SingleRewardConfig> Rewards;
};

/// A chapter of the main campaign or a location of the tower. It has at least one mission.
struct CampaignChapterConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  int MissionCount() const { return static_cast<int>(Missions.size()); }

  std::string Title;
  Gameplay::Configs::GameMode GameMode = Gameplay::Configs::GameMode::Mission;
  std::string Description;
  Engine::AssetReferenceTo<Engine::Sprite> NewChapterUnlockedSprite;
  Engine::AssetReferenceTo<Engine::Sprite> ModeSelectionCardSprite;
  Engine::AssetReferenceTo<Engine::Sprite> RadiationZoneBackgoundSprite;
  Gameplay::Configs::HiveMindParameters HiveMindParameters;
  /// Multiplied by the kills' weight, and paid whatever the result.
  std::vector<Rewards::SingleRewardConfig> RewardsPerDefeatedEnemy;
  std::vector<CampaignMissionConfig> Missions;
};

/// It has at least one chapter.
struct CampaignConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  int LastChapterIndex() const { return static_cast<int>(Chapters.size()) - 1; }

  Gameplay::Configs::GameMode GameMode = Gameplay::Configs::GameMode::Mission;
  std::vector<std::shared_ptr<CampaignChapterConfig>> Chapters;
};

struct MissionsManagerConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  /// So many missions of the main campaign open the tower.
  int RadiationZoneUnlockMissions = 0;
  std::shared_ptr<CampaignConfig> MainCampaign;
  std::shared_ptr<CampaignConfig> RadiationZoneCampaign;
  Engine::AssetReferenceTo<Gameplay::Data::Scriptables::MissionConfig> TutorialMission;
  HiveMindParameters TutorialHiveMindParameters;
};

/// A mission to be played, and where it stands in its campaign.
struct ChosenMissionInfo {
  bool IsLastChapterInCampaign() const {
    return CampaignConfig && CampaignLevelId.ChapterIndex >= CampaignConfig->LastChapterIndex();
  }
  bool IsLastMissionInChapter() const {
    return CampaignChapterConfig && CampaignLevelId.MissionIndex >= CampaignChapterConfig->MissionCount() - 1;
  }

  Missions::HiveMindParameters HiveMindParameters;
  Engine::AssetReference Mission;
  // Null for the tutorial. They point into the missions manager's configuration, which lasts the whole run.
  const Missions::CampaignConfig* CampaignConfig = nullptr;
  const Missions::CampaignChapterConfig* CampaignChapterConfig = nullptr;
  const Missions::CampaignMissionConfig* CampaignMissionConfig = nullptr;
  Missions::GameMode GameMode = Missions::GameMode::Mission;
  Missions::CampaignLevelId CampaignLevelId;
};

}  // namespace Feature::Missions
