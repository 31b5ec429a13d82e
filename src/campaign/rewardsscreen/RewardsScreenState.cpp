/*
 * Shows the rewards of a payload and then leaves through its completion handler or, without one,
 * to the main menu. OnEnter must store the payload first, because Run and the back handler both
 * read it.
 */
#include "campaign/rewardsscreen/RewardsScreenState.h"

#include "campaign/rewardsscreen/RewardsScreenUI.h"

namespace Feature::RewardsScreen {

using namespace Engine;

Task<> RewardsScreenState::OnEnter(std::shared_ptr<RewardsScreenPayload> payload, CancellationToken token) {
  _payload = std::move(payload);
  return LoadScreen(ScreenTemplateKey, token);
}

void RewardsScreenState::Run() {
  // Nothing to show still counts as finished: a waiting completion handler is called, so the flow
  // does not stall here.
  if (Rewards::RewardContentExtensions::IsEmpty(_payload->Content)) {
    _logger.LogError("Trying to show rewards screen, but there are no rewards passed, aborting...");
    return OnBackButtonClicked();
  }
  const auto screen = InstantiateScreen<RewardsScreenUI>();
  screen->OnBackButtonClicked.Subscribe(this, &RewardsScreenState::OnBackButtonClicked);
  screen->Init(_abstractContext);
  screen->StartAwarding(_payload->Content, _payload->CoinOriginReasons);
}

void RewardsScreenState::OnBackButtonClicked() {
  if (_payload->CompletionHandler) {
    _payload->CompletionHandler->OnRewardsGiven();
  } else {
    _stateHandler.MoveToMainMenu();
  }
}

}  // namespace Feature::RewardsScreen
