/*
 * Carries one battle from entry to result. OnEnter creates the controller and waits for it to
 * initialize, Run starts the simulation, and the result goes to the payload's completion handler
 * or, without one, leads to the main menu. Run uses the controller and the payload unchecked, so
 * OnEnter has to come first.
 */
#include "battle/flow/GameplayState.h"

#include "battle/flow/GameplayController.h"
#include "framework/registry/AbstractContext.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/music/CrossfadeMusicManager.h"

namespace Feature::Gameplay {

using namespace Engine;

Task<> GameplayState::OnEnter(std::shared_ptr<Configs::GameplayStatePayload> payload, CancellationToken token) {
  _payload = payload;
  _gameplayController = Disposables.Emplace<GameplayController>(_abstractContext);
  co_await _gameplayController->Initialize(payload, token);

  const auto music = _abstractContext.Require<MonoTracker>().Get<MusicManager::CrossfadeMusicManager>();
  music->Play(MusicManager::MusicCategory::Gameplay);
}

void GameplayState::Run() {
  // Subscribed before the controller runs, so that even a battle that completes during that call
  // is reported.
  _gameplayController->SimulationCompleted.Subscribe(this, &GameplayState::OnSimulationCompleted);
  _gameplayController->Run();
  if (_payload->CompletionHandler) _payload->CompletionHandler->OnGameplayStarted();
}

Ref<GameplayContext> GameplayState::Context() const {
  return _gameplayController ? _gameplayController->Context() : nullptr;
}

void GameplayState::OnSimulationCompleted(SimulationResult result) {
  if (_payload->CompletionHandler) {
    _payload->CompletionHandler->OnGameplayCompleted(std::move(result));
  } else {
    _stateHandler.MoveToMainMenu();
  }
}

}  // namespace Feature::Gameplay
