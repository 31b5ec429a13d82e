/*
 * Tracks how far the player has come in two campaigns and turns that progress into the mission to
 * offer next. Progress lives in the save data as a pair, the chapters completed and the missions
 * won in the current one, so with zero-based indices the pair is also the level that is due. The
 * methods that choose a mission clamp a pair that fits none and leave the save data alone, while
 * OnMissionComplete repairs, checks, advances and commits. ClampLevel and AcceptWin belong
 * together: the first decides what is offered for an odd pair, the second whether winning it
 * counts. Another group of methods sums up what missions can pay.
 */
#include "campaign/missions/MissionsManager.h"

#include <algorithm>

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/core/Saturating.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Missions {

using Engine::Math::SaturatingAdd;
using Inventory::InventoryRewardsOverview;
namespace Overview = Inventory::InventoryRewardsOverviewExtensions;

namespace {

/// An index as people count it.
int Number(int index) { return SaturatingAdd(index, 1); }

// The chapter is checked before Chapters is indexed, so any pair of numbers may be passed in,
// negative ones included.
bool Contains(const CampaignConfig& campaign, CampaignLevelId level) {
  return level.ChapterIndex >= 0 && level.ChapterIndex <= campaign.LastChapterIndex() && level.MissionIndex >= 0 &&
         level.MissionIndex < campaign.Chapters[level.ChapterIndex]->MissionCount();
}

/// Negative progress is offered a first mission, and winning that must count.
void RepairNegative(CampaignProgressData& progress) {
  // This has to run before the chapter is raised to 0, or a negative chapter would go unnoticed.
  // {-1, 3} becomes {0, 0} and {2, -1} becomes {2, 0}, the same levels that ClampLevel offers for
  // them.
  if (progress.ChaptersComplete < 0 || progress.MissionsComplete < 0) progress.MissionsComplete = 0;
  progress.ChaptersComplete = std::max(progress.ChaptersComplete, 0);
}

// Random rewards just set a flag, so repeats merge, while specific ones are appended with their
// details. A type without a case falls out of the switch and throws.
void Extend(InventoryRewardsOverview& overview, const Rewards::SingleRewardConfig& reward) {
  switch (reward.Type) {
    using enum Rewards::RewardType;
    case Money:
      overview.Money = true;
      return;
    case IntelligencePoints:
      overview.IntelligencePoints = true;
      return;
    case BlueprintsRandom:
    case BlueprintsRandomHuman:
    case BlueprintsRandomRobot:
      overview.RandomBlueprints = true;
      return;
    case BlueprintsSpecific:
      return Overview::AppendBlueprints(overview, {reward.Category, reward.Owner});
    case ItemRandom:
      overview.RandomHumanItems = overview.RandomRobotItems = true;
      return;
    case ItemRandomHuman:
      overview.RandomHumanItems = true;
      return;
    case ItemRandomRobot:
      overview.RandomRobotItems = true;
      return;
    case AiModuleRandom:
      overview.RandomAiModules = true;
      return;
    case ItemSpecific:
    case AiModuleSpecific:
      return Overview::AppendItem(overview, {reward.Item, reward.Rarity});
  }
  throw Engine::ArgumentOutOfRangeError("reward");
}

// Sorting waits until the rewards of all the missions are in. Whoever calls
// ExtendCampaignChapterRewardsOverview directly gets an unsorted overview.
InventoryRewardsOverview OverviewOf(std::span<const CampaignMissionConfig> missions) {
  InventoryRewardsOverview overview;
  for (const CampaignMissionConfig& mission : missions)
    MissionsManager::ExtendCampaignChapterRewardsOverview(mission, overview);
  Overview::Sort(overview);
  return overview;
}

}  // namespace

MissionsManager::MissionsManager(AbstractContext& context)
    : ConfiguredService(ConfigKey),
      _saveFileService(context.Require<SaveFile::SaveFileService>()),
      _analytics(context.Require<Analytics::AnalyticsTracker>()) {}

const CampaignConfig* MissionsManager::CampaignOf(GameMode gameMode) const {
  // A value with no enumerator has no name, which tells a corrupt mode from a real one without a
  // campaign, such as Tutorial.
  if (Engine::EnumName(gameMode).empty()) throw Engine::ArgumentOutOfRangeError("gameMode");
  if (gameMode == GameMode::Mission) return Config().MainCampaign.get();
  return gameMode == GameMode::RadiationZone ? Config().RadiationZoneCampaign.get() : nullptr;
}

// Points into the live save data, so a change made through it lasts beyond this run only after a
// commit. Null for a mode that keeps no campaign progress; Tutorial and League are expected here
// and are not logged.
CampaignProgressData* MissionsManager::ProgressOf(GameMode gameMode) const {
  auto& progress = _saveFileService.SaveData().GameProgress;
  if (gameMode == GameMode::Mission) return &progress.MainCampaign;
  if (gameMode == GameMode::RadiationZone) return &progress.RadiationZone;
  if (gameMode != GameMode::Tutorial && gameMode != GameMode::League)
    _logger.LogError("Unhandled game mode: {0}", gameMode);
  return nullptr;
}

// With a threshold of 0 the tower is open from the start. Modes other than the two campaigns are
// reported as locked.
bool MissionsManager::IsGameModeUnlocked(GameMode gameMode) const {
  if (gameMode == GameMode::RadiationZone) return TotalCompletedMissions() >= Config().RadiationZoneUnlockMissions;
  return gameMode == GameMode::Mission;
}

// Full chapters count by their configured size, and the current one by its wins. With chapters of
// 5 and 4 missions, progress {1, 2} gives 5 + 2 = 7. The loop also stops at the last chapter, so a
// saved chapter count that is too high cannot index past the end.
int MissionsManager::TotalCompletedMissions() const {
  const CampaignProgressData& progress = *ProgressOf(GameMode::Mission);
  const CampaignConfig& campaign = *Config().MainCampaign;
  int total = std::max(progress.MissionsComplete, 0);
  for (int chapter = 0; chapter < progress.ChaptersComplete && chapter <= campaign.LastChapterIndex(); ++chapter) {
    total = SaturatingAdd(total, campaign.Chapters[chapter]->MissionCount());
  }
  return total;
}

int MissionsManager::GetCurrentChapterIndex(GameMode gameMode) const {
  const CampaignConfig* campaign = CampaignOf(gameMode);
  // The modes that have a campaign are the same ones that have progress, so ProgressOf is not null
  // here. Modes without a campaign answer 0.
  return campaign ? std::clamp(ProgressOf(gameMode)->ChaptersComplete, 0, campaign->LastChapterIndex()) : 0;
}

void MissionsManager::OnGameModeTried(GameMode gameMode) {
  if (CampaignProgressData* progress = ProgressOf(gameMode)) progress->WasPlayed = true;
}

void MissionsManager::OnMissionComplete(GameMode gameMode, CampaignLevelId level) {
  CampaignProgressData* progress = ProgressOf(gameMode);
  if (!progress) return;
  // AcceptWin compares the win with the stored pair, so the repair must come first.
  RepairNegative(*progress);
  if (!AcceptWin(gameMode, level, *progress)) return;

  // Taken from the level won, and set before EnterNextChapter, which resets it to 0. Winning {0,
  // 2} in a chapter of three gives {0, 3} and then {1, 0}. In the last chapter it stays at the
  // mission count, which marks the campaign as finished.
  progress->MissionsComplete = level.MissionIndex + 1;
  const ChosenMissionInfo won = ChooseMission(*CampaignOf(gameMode), level.ChapterIndex, level.MissionIndex);
  if (won.IsLastMissionInChapter() && !won.IsLastChapterInCampaign()) EnterNextChapter(gameMode, *progress);
  _saveFileService.Commit().Forget();
}

// Decides whether a win moves progress. It may itself enter the next chapter, so the caller must
// not rely on a chapter index read beforehand.
bool MissionsManager::AcceptWin(GameMode gameMode, CampaignLevelId level, CampaignProgressData& progress) {
  const CampaignConfig& campaign = *CampaignOf(gameMode);
  const auto [chapter, mission] = level;
  const CampaignLevelId due{progress.ChaptersComplete, progress.MissionsComplete};
  if (Contains(campaign, level)) {
    if (level == due) return true;

    const bool isFinale = chapter == campaign.LastChapterIndex() && !Contains(campaign, {chapter, mission + 1});
    // If the last chapter has 3 missions, a finished campaign stands at {last, 3} and ClampLevel
    // keeps offering {last, 2}. Winning that again is normal, so it is turned down without a
    // warning.
    if (isFinale && due == CampaignLevelId{chapter, mission + 1}) return false;  // Replayed after the end.

    // Matches the offer that ClampLevel makes when the saved mission lies past the end of its
    // chapter. If chapter 0 has 5 missions, a saved {0, 5} is offered as {1, 0}. Progress is moved
    // to {1, 0} here, and the caller then counts the win as {1, 1}.
    if (mission == 0 && chapter - 1 == due.ChapterIndex) {
      _logger.LogInfo("Unexpected level ID ([{0}-{1}] vs [{2}-{3}]), but still will update the progress.",
                      Number(chapter), Number(mission), Number(due.ChapterIndex), Number(due.MissionIndex));
      EnterNextChapter(gameMode, progress);
      return true;
    }
  }
  _logger.LogWarning("Unexpected level ID ([{0}-{1}] vs [{2}-{3}]), will not update the progress.", Number(chapter),
                     Number(mission), Number(due.ChapterIndex), Number(due.MissionIndex));
  return false;
}

void MissionsManager::EnterNextChapter(GameMode gameMode, CampaignProgressData& progress) {
  // Reported before the increment, so finishing the chapter with index 0 is sent as chapter 1.
  if (gameMode == GameMode::Mission) _analytics.OnCampaignChapterCompleted(Number(progress.ChaptersComplete));
  ++progress.ChaptersComplete;
  progress.MissionsComplete = 0;
}

// The campaign pointers stay null, so both IsLast checks of the result answer false.
ChosenMissionInfo MissionsManager::TutorialMission() const {
  return {.HiveMindParameters = Config().TutorialHiveMindParameters,
          .Mission = Config().TutorialMission,
          .GameMode = GameMode::Tutorial};
}

ChosenMissionInfo MissionsManager::ChooseNextMainCampaignMission() const {
  return ChooseNextMission(*Config().MainCampaign, ProgressOf(GameMode::Mission));
}

ChosenMissionInfo MissionsManager::ChooseNextRadiationZoneMission() const {
  return ChooseNextMission(*Config().RadiationZoneCampaign, ProgressOf(GameMode::RadiationZone));
}

ChosenMissionInfo MissionsManager::ChooseMainCampaignMission(int chapterIndex, int missionIndex) const {
  return ChooseMission(*Config().MainCampaign, chapterIndex, missionIndex);
}

ChosenMissionInfo MissionsManager::ChooseRadiationZoneMission(int chapterIndex, int missionIndex) const {
  return ChooseMission(*Config().RadiationZoneCampaign, chapterIndex, missionIndex);
}

ChosenMissionInfo MissionsManager::ChooseNextMission(const CampaignConfig& campaign,
                                                     const CampaignProgressData* progress) const {
  if (progress) return ChooseMission(campaign, progress->ChaptersComplete, progress->MissionsComplete);
  _logger.LogError("Null campaign progress found.");
  return ChooseMission(campaign, 0, 0);
}

ChosenMissionInfo MissionsManager::ChooseMission(const CampaignConfig& campaign, int chapterIndex,
                                                 int missionIndex) const {
  const CampaignLevelId level = ClampLevel(campaign, chapterIndex, missionIndex);
  const CampaignChapterConfig& chapter = *campaign.Chapters[level.ChapterIndex];
  const CampaignMissionConfig& mission = chapter.Missions[level.MissionIndex];
  // The values follow the declaration order of ChosenMissionInfo. The level is the clamped one and
  // may differ from what was asked for.
  return {chapter.HiveMindParameters, mission.Mission, &campaign, &chapter, &mission, campaign.GameMode, level};
}

// Needs a campaign with at least one chapter, and chapters with at least one mission. With
// chapters of 3 and 2 missions, (0, 3) gives {1, 0}, while (1, 2) and (7, 0) both give {1, 1}.
CampaignLevelId MissionsManager::ClampLevel(const CampaignConfig& campaign, int chapterIndex, int missionIndex) const {
  const CampaignLevelId finale{campaign.LastChapterIndex(), campaign.Chapters.back()->MissionCount() - 1};
  if (chapterIndex < 0) {
    _logger.LogError("A negative chapter index found - using first level instead.");
    return {0, 0};
  }
  if (chapterIndex > finale.ChapterIndex) {
    _logger.LogError("Info about non-existent campaign chapter found - using the last mission available.");
    return finale;
  }
  // Comes after both chapter checks, because chapterIndex is returned as it is.
  if (missionIndex < 0) {
    _logger.LogError("A negative mission index found - using first level instead.");
    return {chapterIndex, 0};
  }
  if (Contains(campaign, {chapterIndex, missionIndex})) return {chapterIndex, missionIndex};
  // A finished campaign ends up here in normal play, hence no log entry.
  if (chapterIndex == finale.ChapterIndex) return finale;
  _logger.LogWarning("Non existent mission inside a chapter - using the next chapter instead.");
  // The last chapter has been dealt with above, so a next one exists.
  return {chapterIndex + 1, 0};
}

InventoryRewardsOverview MissionsManager::GetCampaignChapterRewardsOverview(GameMode gameMode, int chapterIndex) const {
  const CampaignConfig* campaign = CampaignOf(gameMode);
  if (!campaign) return {};
  // The index is clamped without a log entry, so a chapter past the end shows the rewards of the
  // last one.
  return GetCampaignChapterRewardsOverview(
      *campaign->Chapters[std::clamp(chapterIndex, 0, campaign->LastChapterIndex())]);
}

InventoryRewardsOverview MissionsManager::GetCampaignChapterRewardsOverview(const CampaignChapterConfig& chapter) {
  return OverviewOf(chapter.Missions);
}

InventoryRewardsOverview MissionsManager::GetCampaignMissionRewardsOverview(const CampaignMissionConfig& mission) {
  // A span over the single mission, with no copy made.
  return OverviewOf({&mission, 1});
}

void MissionsManager::ExtendCampaignChapterRewardsOverview(const CampaignMissionConfig& mission,
                                                           InventoryRewardsOverview& overview) {
  for (const Rewards::SingleRewardConfig& reward : mission.Rewards) Extend(overview, reward);
}

}  // namespace Feature::Missions
