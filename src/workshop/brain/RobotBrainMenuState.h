/*
 * Declares the menu state that owns the robot brain screen and the machine behind its tabs.
 * OnEnter prepares the machine and the assets, and Run depends on both. The screen's events lead
 * to the private handlers, which switch the tab or go back to the main menu.
 */
#pragma once

#include "framework/statemachine/StateMachine.h"
#include "framework/ui/ScreenTouches.h"
#include "workshop/brain/RobotBrainScreen.h"
#include "workshop/brain/RobotBrainSharedPayload.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::RobotBrain {

/// The screen on which the player develops the robot. Its two tabs are the states of a machine of its own.
class RobotBrainMenuState final : public MenuCommon::ScreenState<> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RobotBrainScreen>> ScreenTemplateKey{"RobotBrainScreen"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;
  void Run() override;

 private:
  using TabMachine = Quillfen::RuntimeStateMachine::API::StateMachine<RobotBrainTabTriggers>;

  void ConfigureTabs();
  std::shared_ptr<RobotBrainSharedPayload> MakePayload();
  void OnTabSwitchRequested(RobotBrainTabTriggers tab);
  // Reached through the payload's callback, which exists only after Run has set _screen.
  void OnScreenContentUpdated() { _screen->UpdateVisualState(); }
  void OnBackButtonClicked() { _stateHandler.MoveToMainMenu(); }

  std::shared_ptr<TabMachine> _stateMachine;
  // Held here because the machine is given the guard by reference.
  std::shared_ptr<Common::UI::LeavingScreenGuard> _leavingTabGuard;
  Engine::CancellationSource _cancellationTokenSource;
  Engine::Ref<RobotBrainScreen> _screen;
};

}  // namespace Feature::RobotBrain
