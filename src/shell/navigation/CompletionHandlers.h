#pragma once

namespace Feature::Main::API {

/// Decides where the game goes when a conversation ends.
class IDialogScreenCompletionHandler {
 public:
  virtual ~IDialogScreenCompletionHandler() = default;
  virtual void OnDialogFinished() = 0;
};

/// Decides where the game goes when the player has taken the rewards.
class IRewardsScreenCompletionHandler {
 public:
  virtual ~IRewardsScreenCompletionHandler() = default;
  virtual void OnRewardsGiven() = 0;
};

}  // namespace Feature::Main::API
