#pragma once

#include "framework/Framework.h"
#include "framework/statemachine/StateBase.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::Tutorial {

class TutorialRobotAssemblyController;

/// The second tutorial, in which the player builds the robot. It ends in the main menu.
class TutorialRobotAssemblyState final : public StateBase<> {
 public:
  TutorialRobotAssemblyState(AbstractContext& context, Main::API::IRootStateHandler& stateHandler)
      : _abstractContext(context), _stateHandler(stateHandler) {}

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

 private:
  void OnAssemblyCompleted();

  AbstractContext& _abstractContext;
  Main::API::IRootStateHandler& _stateHandler;
  std::shared_ptr<TutorialRobotAssemblyController> _controller;
};

}  // namespace Feature::Tutorial
