/*
 * Declares the handler that a campaign battle, the rewards screen and the dialog screen call back
 * in turn. It holds the battle's mode, level and result between those calls, and takes its
 * services by reference from the context.
 */
#pragma once

#include <memory>

#include "battle/flow/GameplayStatePayload.h"
#include "campaign/missions/CampaignConfig.h"
#include "framework/Framework.h"
#include "shell/navigation/CompletionHandlers.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::Analytics {
// The services are held as references, so these declarations are enough here and the full headers
// stay in the source file.
class AnalyticsTracker;
}
namespace Feature::Dialogs {
class DialogLauncher;
class DialogService;
}  // namespace Feature::Dialogs
namespace Feature::Inventory {
class InventoryService;
}
namespace Feature::Missions {
class MissionsManager;
}
namespace Feature::Rewards {
class RewardsService;
}

namespace Feature::Modes {

/// Carries one battle of either campaign from its end back to the menus: progress, rewards and the robot's talk.
class CampaignMissionCompletionHandler final : public Gameplay::IGameplayCompletionHandler,
                                               public Main::API::IRewardsScreenCompletionHandler,
                                               public Main::API::IDialogScreenCompletionHandler,
                                               public std::enable_shared_from_this<CampaignMissionCompletionHandler> {
 public:
  /// Attaches a new handler to the payload, and moves to its battle.
  static void StartBattle(AbstractContext& context, Main::API::IRootStateHandler& stateHandler,
                          std::shared_ptr<Gameplay::Configs::GameplayStatePayload> payload);

  // Public because std::make_shared has to reach it. Prefer StartBattle: on an object that no
  // shared_ptr owns, shared_from_this throws std::bad_weak_ptr.
  CampaignMissionCompletionHandler(AbstractContext& context, Main::API::IRootStateHandler& stateHandler,
                                   Missions::GameMode gameMode, Missions::CampaignLevelId campaignLevelId);

  // The four callbacks are listed in the order in which a battle reaches them.
  void OnGameplayStarted() override;
  void OnGameplayCompleted(Gameplay::SimulationResult result) override;
  void OnRewardsGiven() override;
  void OnDialogFinished() override;

 private:
  // Meaningful once OnGameplayCompleted has stored the result.
  bool IsVictory() const { return _simulationResult.ResultType == Gameplay::SimulationResultType::Victory; }
  const Missions::CampaignConfig* ChooseCampaign() const;
  /// Null when the level lies outside the campaign.
  const Missions::CampaignChapterConfig* FindChapter() const;
  void SendFightCompletedAnalytics() const;
  // Each answers the coins that it added.
  int AddVictoryRewards(Inventory::InventoryContent& content) const;
  int AddEnemiesDefeatedRewards(Inventory::InventoryContent& content, const Gameplay::SimulationStats& stats) const;
  // Resolves the rewards into content, which may already hold others, and scales them by
  // multiplier.
  int AddRewards(std::span<const Rewards::SingleRewardConfig> rewards, Inventory::InventoryContent& content,
                 float multiplier) const;
  const char* GrantReason() const;
  bool DeservesConversation() const;

  Missions::MissionsManager& _missionsManager;
  Rewards::RewardsService& _rewardsService;
  Inventory::InventoryService& _inventoryService;
  Dialogs::DialogService& _dialogService;
  Dialogs::DialogLauncher& _dialogLauncher;
  // Not owned, like the services above, so it has to outlive the handler and the screens that
  // still hold it.
  Main::API::IRootStateHandler& _stateHandler;
  Analytics::AnalyticsTracker& _analytics;
  Missions::GameMode _gameMode;
  // Fixed when the battle starts. Rewards are looked up by this level and not by the saved
  // progress, which a win has already moved on by then.
  Missions::CampaignLevelId _campaignLevelId;
  // Kept as a member because the conversation needs the kill counts after the rewards screen has
  // closed.
  Gameplay::SimulationResult _simulationResult;
};

}  // namespace Feature::Modes
