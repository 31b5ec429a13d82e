#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/GameplayStatePayload.h"
#include "framework/Framework.h"
#include "framework/statemachine/StateBase.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::Gameplay {

class GameplayController;

/// The screen of one battle. The payload's completion handler decides where the game goes afterwards.
class GameplayState final : public StateBase<Configs::GameplayStatePayload> {
 public:
  GameplayState(AbstractContext& abstractContext, Main::API::IRootStateHandler& stateHandler)
      : _abstractContext(abstractContext), _stateHandler(stateHandler) {}

  Engine::Task<> OnEnter(std::shared_ptr<Configs::GameplayStatePayload> payload,
                         Engine::CancellationToken token) override;
  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

  /// Empty until the battle's scene has been built.
  Engine::Ref<GameplayContext> Context() const;

 private:
  void OnSimulationCompleted(SimulationResult result);

  AbstractContext& _abstractContext;
  Main::API::IRootStateHandler& _stateHandler;
  std::shared_ptr<GameplayController> _gameplayController;
  std::shared_ptr<Configs::GameplayStatePayload> _payload;
};

}  // namespace Feature::Gameplay
