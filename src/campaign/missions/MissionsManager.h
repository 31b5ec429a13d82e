#pragma once

#include "campaign/ConfiguredService.h"
#include "campaign/missions/CampaignConfig.h"
#include "framework/logging/Logger.h"
#include "shell/savefile/GameProgressData.h"

namespace Feature::Analytics {
class AnalyticsTracker;
}

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Missions {

using SaveFile::GameProgress::CampaignProgressData;

/// The two campaigns, the main one and the tower, and the player's way through them.
class MissionsManager final : public ConfiguredService<MissionsManagerConfig> {
 public:
  static constexpr Engine::AssetKey<MissionsManagerConfig> ConfigKey{"MissionsConfig"};

  explicit MissionsManager(AbstractContext& context);

  bool IsGameModeUnlocked(GameMode gameMode) const;
  /// Of the main campaign.
  int TotalCompletedMissions() const;
  /// Always that of an existing chapter, whatever the save file says.
  int GetCurrentChapterIndex(GameMode gameMode) const;

  /// Does not commit.
  void OnGameModeTried(GameMode gameMode);
  /// Advances and commits, if this is the mission that the player was due to win.
  void OnMissionComplete(GameMode gameMode, CampaignLevelId level);

  // Indices that do not fit the campaign give the nearest mission that does.
  ChosenMissionInfo TutorialMission() const;
  ChosenMissionInfo ChooseNextMainCampaignMission() const;
  ChosenMissionInfo ChooseNextRadiationZoneMission() const;
  ChosenMissionInfo ChooseMainCampaignMission(int chapterIndex, int missionIndex) const;
  ChosenMissionInfo ChooseRadiationZoneMission(int chapterIndex, int missionIndex) const;
  ChosenMissionInfo ChooseNextMission(const CampaignConfig& campaign, const CampaignProgressData* progress) const;
  ChosenMissionInfo ChooseMission(const CampaignConfig& campaign, int chapterIndex, int missionIndex) const;

  // What winning can give. The rewards for each kill are no part of it.
  Inventory::InventoryRewardsOverview GetCampaignChapterRewardsOverview(GameMode gameMode, int chapterIndex) const;
  static Inventory::InventoryRewardsOverview GetCampaignChapterRewardsOverview(const CampaignChapterConfig& chapter);
  static Inventory::InventoryRewardsOverview GetCampaignMissionRewardsOverview(const CampaignMissionConfig& mission);
  static void ExtendCampaignChapterRewardsOverview(const CampaignMissionConfig& mission,
                                                   Inventory::InventoryRewardsOverview& overview);

 private:
  /// Null for a mode without a campaign. Throws for a value that is no mode.
  const CampaignConfig* CampaignOf(GameMode gameMode) const;
  CampaignProgressData* ProgressOf(GameMode gameMode) const;
  CampaignLevelId ClampLevel(const CampaignConfig& campaign, int chapterIndex, int missionIndex) const;
  bool AcceptWin(GameMode gameMode, CampaignLevelId level, CampaignProgressData& progress);
  void EnterNextChapter(GameMode gameMode, CampaignProgressData& progress);

  SaveFile::SaveFileService& _saveFileService;
  Analytics::AnalyticsTracker& _analytics;
  Logger _logger = Logger::GetLogger<MissionsManager>();
};

}  // namespace Feature::Missions
