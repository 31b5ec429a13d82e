/*
 * Sees one battle through from its start to the screen that follows it. StartBattle attaches a
 * handler to the battle's payload; when the battle ends, OnGameplayCompleted records progress,
 * works out and saves the rewards, and moves to the rewards screen. OnRewardsGiven then either
 * launches the robot's conversation or goes straight to OnDialogFinished, which picks the closing
 * screen. Steps with nothing to show are skipped by calling the next callback directly. The later
 * callbacks read the stored _simulationResult, so they make sense only after OnGameplayCompleted.
 */
#include "campaign/modes/CampaignMissionCompletionHandler.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/modes/RadiationZoneModeScreenStatePayload.h"
#include "campaign/rewards/RewardsService.h"
#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "dialogs/DialogLauncher.h"
#include "dialogs/model/DialogService.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Modes {

using Analytics::AnalyticsTracker;
using Inventory::InventoryContent;
using Missions::GameMode;
using Missions::MissionsManager;

namespace {

// A kill multiplier below this counts as no kills at all: 0.0005 pays nothing.
constexpr float kLeastRewardMultiplier = 0.001f;

}  // namespace

CampaignMissionCompletionHandler::CampaignMissionCompletionHandler(AbstractContext& context,
                                                                   Main::API::IRootStateHandler& stateHandler,
                                                                   GameMode gameMode,
                                                                   Missions::CampaignLevelId campaignLevelId)
    : _missionsManager(context.Require<MissionsManager>()),
      _rewardsService(context.Require<Rewards::RewardsService>()),
      _inventoryService(context.Require<Inventory::InventoryService>()),
      _dialogService(context.Require<Dialogs::DialogService>()),
      _dialogLauncher(context.Require<Dialogs::DialogLauncher>()),
      _stateHandler(stateHandler),
      _analytics(context.Require<AnalyticsTracker>()),
      _gameMode(gameMode),
      _campaignLevelId(campaignLevelId) {}

void CampaignMissionCompletionHandler::StartBattle(AbstractContext& context, Main::API::IRootStateHandler& stateHandler,
                                                   std::shared_ptr<Gameplay::Configs::GameplayStatePayload> payload) {
  // The handler must be owned by a shared_ptr, since it hands itself on with shared_from_this. It
  // takes its mode and level from the payload here, before the payload is moved away.
  payload->CompletionHandler = std::make_shared<CampaignMissionCompletionHandler>(context, stateHandler, payload->Mode,
                                                                                  payload->CampaignLevelId);
  stateHandler.MoveToCoreGameplay(std::move(payload));
}

// Indices are sent zero-based, whereas MissionsManager reports a completed chapter counted from
// one. Tutorial and League send nothing.
void CampaignMissionCompletionHandler::OnGameplayStarted() {
  const int chapter = _campaignLevelId.ChapterIndex;
  const int mission = _campaignLevelId.MissionIndex;
  if (_gameMode == GameMode::Mission) _analytics.OnCampaignFightStarted(chapter, mission);
  if (_gameMode == GameMode::RadiationZone) _analytics.OnRadiationFightStarted(chapter, mission);
}

void CampaignMissionCompletionHandler::SendFightCompletedAnalytics() const {
  const int chapter = _campaignLevelId.ChapterIndex;
  const int mission = _campaignLevelId.MissionIndex;
  const Gameplay::SimulationResultType result = _simulationResult.ResultType;
  if (_gameMode == GameMode::Mission) _analytics.OnCampaignFightCompleted(chapter, mission, result);
  if (_gameMode == GameMode::RadiationZone) _analytics.OnRadiationFightCompleted(chapter, mission, result);
}

void CampaignMissionCompletionHandler::OnGameplayCompleted(Gameplay::SimulationResult result) {
  // Stored first, because IsVictory and the analytics below read it from the member.
  _simulationResult = std::move(result);
  SendFightCompletedAnalytics();
  // Marked before the win is recorded, so the commit made for an accepted win comes after this
  // change too. A defeat marks the mode as played as well.
  _missionsManager.OnGameModeTried(_gameMode);
  if (IsVictory()) _missionsManager.OnMissionComplete(_gameMode, _campaignLevelId);

  const auto payload = std::make_shared<RewardsScreen::RewardsScreenPayload>();
  // Lists an origin for the rewards screen only if it brought coins. A win worth 100 with no paid
  // kills gives a single entry.
  const auto noteCoins = [&](Rewards::RewardOriginReason origin, int coins) {
    if (coins > 0) payload->CoinOriginReasons.push_back({origin, coins});
  };
  if (IsVictory()) noteCoins(Rewards::RewardOriginReason::MissionCompleted, AddVictoryRewards(payload->Content));
  // Kills are paid after a defeat too, so the result must carry SimulationStats whatever the
  // outcome.
  noteCoins(Rewards::RewardOriginReason::MissionDefeatedEnemies,
            AddEnemiesDefeatedRewards(payload->Content, *_simulationResult.SimulationStats));
  // With nothing to grant there is nothing to save or show, so the flow carries on as if the
  // rewards screen had closed.
  if (Rewards::RewardContentExtensions::IsEmpty(payload->Content)) return OnRewardsGiven();

  // A won mission cannot be replayed, so its rewards must not wait for somebody else's commit.
  _inventoryService.AddContent(payload->Content, GrantReason());
  _inventoryService.Commit().Forget();

  // The payload shares ownership of this handler, so it stays alive while the payload does. The
  // content has already been granted by now.
  payload->CompletionHandler = shared_from_this();
  _stateHandler.MoveToRewardsScreen(payload);
}

// Tutorial and League are valid modes with no campaign and therefore earn nothing here; a value
// outside the enumeration throws.
const Missions::CampaignConfig* CampaignMissionCompletionHandler::ChooseCampaign() const {
  const Missions::MissionsManagerConfig& config = _missionsManager.Config();
  switch (_gameMode) {
    case GameMode::Mission:
      return config.MainCampaign.get();
    case GameMode::RadiationZone:
      return config.RadiationZoneCampaign.get();
    case GameMode::Tutorial:
    case GameMode::League:
      return nullptr;
    default:
      throw Engine::ArgumentOutOfRangeError("gameMode");
  }
}

// Unlike MissionsManager, this does not fall back to the nearest chapter, so a level outside the
// campaign gets no rewards from somewhere else.
const Missions::CampaignChapterConfig* CampaignMissionCompletionHandler::FindChapter() const {
  const Missions::CampaignConfig* campaign = ChooseCampaign();
  const int index = _campaignLevelId.ChapterIndex;
  return campaign && index >= 0 && index <= campaign->LastChapterIndex() ? campaign->Chapters[index].get() : nullptr;
}

int CampaignMissionCompletionHandler::AddVictoryRewards(InventoryContent& content) const {
  const Missions::CampaignChapterConfig* chapter = FindChapter();
  const int index = _campaignLevelId.MissionIndex;
  if (!chapter || index < 0 || index >= chapter->MissionCount()) return 0;
  // The multiplier of 1 pays a win as configured.
  return AddRewards(chapter->Missions[index].Rewards, content, 1);
}

int CampaignMissionCompletionHandler::AddEnemiesDefeatedRewards(InventoryContent& content,
                                                                const Gameplay::SimulationStats& stats) const {
  if (stats.EnemiesRewardMultiplier < kLeastRewardMultiplier) return 0;
  const Missions::CampaignChapterConfig* chapter = FindChapter();
  return chapter ? AddRewards(chapter->RewardsPerDefeatedEnemy, content, stats.EnemiesRewardMultiplier) : 0;
}

// Content is shared by both kinds of reward, so the coins are measured as a difference. If a win
// has raised Money from 0 to 100 and the kills raise it to 130, the second call answers 30. Other
// rewards are added but not counted.
int CampaignMissionCompletionHandler::AddRewards(std::span<const Rewards::SingleRewardConfig> rewards,
                                                 InventoryContent& content, float multiplier) const {
  const int moneyBefore = content.Money;
  _rewardsService.Resolve(rewards, content, multiplier);
  return content.Money - moneyBefore;
}

// The result points to a string literal, so it stays valid and must not be freed.
const char* CampaignMissionCompletionHandler::GrantReason() const {
  if (_gameMode == GameMode::RadiationZone)
    return IsVictory() ? "radiation_zone_location_reward" : "radiation_zone_lose";
  if (_gameMode == GameMode::Mission) return IsVictory() ? "win_campaign_completion" : "campaign_lose";
  return "unknown";
}

// In the main campaign a win is enough, but in the tower it has to be the last mission of a
// location. With 5 missions there, index 4 qualifies, as 4 + 1 == 5.
bool CampaignMissionCompletionHandler::DeservesConversation() const {
  if (!IsVictory()) return false;
  if (_gameMode != GameMode::RadiationZone) return _gameMode == GameMode::Mission;
  const Missions::CampaignChapterConfig* location = FindChapter();
  return location && _campaignLevelId.MissionIndex + 1 == location->MissionCount();
}

// Reached through the rewards screen, or directly from OnGameplayCompleted when there was nothing
// to give. Without a conversation it goes on to OnDialogFinished, so both paths leave through the
// same exit.
void CampaignMissionCompletionHandler::OnRewardsGiven() {
  if (!DeservesConversation() || !_dialogService.CanRobotTalk()) return OnDialogFinished();
  const Gameplay::SimulationStats& stats = *_simulationResult.SimulationStats;
  _dialogLauncher.LaunchBattleSuccessRobotConversation(_stateHandler, shared_from_this(), stats.EnemiesKilledByPlayer,
                                                       stats.EnemiesKilledByCompanion);
}

// Tower battles return to the tower's own screen even after a defeat, and the flag tells that
// screen which it was. Other modes return to the main menu.
void CampaignMissionCompletionHandler::OnDialogFinished() {
  if (_gameMode != GameMode::RadiationZone) return _stateHandler.MoveToMainMenu();
  const auto payload = std::make_shared<RadiationZoneModeScreenStatePayload>();
  payload->JustCompletedTowerFloor = IsVictory();
  _stateHandler.MoveToRadiationZoneModeScreen(payload);
}

}  // namespace Feature::Modes
