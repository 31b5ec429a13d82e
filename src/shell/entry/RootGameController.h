/*
 * Screen changes come in through the MoveTo methods of a handler interface, which is also passed
 * to the states; each call becomes a trigger, with a payload where the screen takes a setup. Init
 * has to come first, and the MoveTo methods use the state machine that its start-up creates, so
 * they are for the time after that. The start-up and the transitions share one cancellation token,
 * which Dispose cancels.
 */
#pragma once

#include <memory>

#include "engine/assets/AssetKey.h"
#include "framework/Framework.h"
#include "shell/entry/RootStates.h"

namespace Feature::Loading {
class LoadingStateMachineHook;
}

namespace Quillfen::RuntimeStateMachine::API {
class IStateMachineHook;
}

namespace Common::UI {
class LeavingScreenGuard;
}

namespace Feature::UI {
class MainCanvas;
}

namespace Feature::Implementations::Main {

/// Owns the flow from screen to screen for the whole run, along with the main canvas and the loading screen.
class RootGameController final : public Engine::Object,
                                 public Feature::Main::API::IRootStateHandler,
                                 public IDisposable {
 public:
  static constexpr Engine::AssetKey<Engine::Template<UI::MainCanvas>> MainCanvasKey{"MainCanvas"};
  static constexpr Engine::AssetKey<Engine::ObjectTemplate> EventSystemKey{"EventSystem"};

  explicit RootGameController(AbstractContext& applicationContext);

  static bool IsDebugMenuEnabled();

  /// Returns at once; the start-up goes on over the next frames.
  void Init();
  // Also works on a start-up that is only half done: it disposes what has been put on the stack so
  // far.
  void Dispose() override;

  /// The state that has been entered and runs; null during a transition.
  StateBase<>* RunningState() const;

  void MoveToMainMenu() override { Move(Trigger::MainMenu); }
  void MoveToTutorialRobotAssembly() override { Move(Trigger::TutorialRobotAssembly); }
  void MoveToCoreGameplay(std::any setup) override { Move(Trigger::Gameplay, std::move(setup)); }
  void MoveToRewardsScreen(std::any setup) override { Move(Trigger::RewardsScreen, std::move(setup)); }
  void MoveToInventoryScreen() override { Move(Trigger::InventoryScreen); }
  void MoveToRobotBrainScreen() override { Move(Trigger::RobotBrainScreen); }
  void MoveToModeSelectionScreen() override { Move(Trigger::ModeSelectionScreen); }
  void MoveToRadiationZoneModeScreen(std::any setup) override {
    Move(Trigger::RadiationZoneModeScreen, std::move(setup));
  }
  void MoveToDialogScreen(std::any setup) override { Move(Trigger::DialogScreen, std::move(setup)); }

 private:
  using Trigger = RootStates::Trigger;

  Engine::Task<> InternalInitialize(AssetProviderFactory* assetProviderFactory, Engine::CancellationToken token);
  Engine::Task<> PrepareMainScene(Engine::CancellationToken token);
  void PrepareStateMachine();
  // The empty default payload is for screens that take no setup.
  void Move(Trigger trigger, std::any payload = {});
  void FireInternal(const std::function<void()>& action);

  // Not owned: the registry must outlive the controller, which still takes services from it during
  // the start-up.
  AbstractContext& _applicationContext;
  Engine::CancellationSource _cancellationTokenSource;
  DisposableStack _disposables;
  // A service of that registry, taken once in the constructor, so it has to be registered by then.
  MonoTracker& _monoTracker;
  std::shared_ptr<IAssetProvider> _assetProvider;
  std::shared_ptr<Loading::LoadingStateMachineHook> _loadingStateMachineHook;
  // Kept here because the machine is handed the hook by reference, and the hook is not on the
  // stack of disposables.
  std::shared_ptr<Common::UI::LeavingScreenGuard> _leavingScreenGuard;
  std::shared_ptr<Quillfen::RuntimeStateMachine::API::IStateMachineHook> _battleWatch;
  std::shared_ptr<RootStates::Machine> _stateMachine;
};

}  // namespace Feature::Implementations::Main
