#pragma once

#include "campaign/rewards/SingleRewardConfig.h"
#include "shell/navigation/CompletionHandlers.h"

namespace Feature::RewardsScreen {

struct CoinOrigin {
  Rewards::RewardOriginReason Reason = Rewards::RewardOriginReason::MissionCompleted;
  int Coins = 0;
};

struct RewardsScreenPayload {
  /// Already granted: the screen only shows it.
  Inventory::InventoryContent Content;
  std::vector<CoinOrigin> CoinOriginReasons;
  /// Without one the screen leads to the main menu.
  std::shared_ptr<Main::API::IRewardsScreenCompletionHandler> CompletionHandler;
};

}  // namespace Feature::RewardsScreen
