/*
 * Brings the game from the splash screen to a running state machine, then turns requests for a
 * screen into triggers for that machine. The start-up is one coroutine with a fixed order: load
 * the canvas, build the machine on it, start it, and last add the loading screen's hook. The
 * canvas, the machine and the loading hook go on a stack of disposables, which Dispose empties
 * after cancelling the shared token.
 */
#include "shell/entry/RootGameController.h"

#include "debug/gamemenus/DebugProxyState.h"
#include "engine/assets/Template.h"
#include "engine/scene/Runtime.h"
#include "framework/assets/AssetProvider.h"
#include "framework/registry/AbstractContext.h"
#include "framework/timers/TimerHandler.h"
#include "framework/tracking/MonoTracker.h"
#include "framework/ui/ScreenTouches.h"
#include "shell/entry/BattleWatch.h"
#include "shell/loading/LoadingStateMachineHook.h"
#include "shell/navigation/MainCanvas.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/savefile/SaveNotice.h"

namespace Feature::Implementations::Main {

using namespace Engine;

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

RootGameController::RootGameController(AbstractContext& applicationContext)
    : _applicationContext(applicationContext), _monoTracker(applicationContext.Require<MonoTracker>()) {}

bool RootGameController::IsDebugMenuEnabled() { return Application::IsDevelopmentBuild(); }

void RootGameController::Init() {
  Application::SetTargetFrameRate(kFramesPerSecond);
  _disposables.Push(_cancellationTokenSource);
  _disposables.Emplace<Common::Disposable::Disposable>(
      [&timers = _applicationContext.Require<TimerHandler>()] { timers.Dispose(); });
  auto& assetProviderFactory = _applicationContext.Require<AssetProviderFactory>();
  _assetProvider = _disposables.Push(assetProviderFactory.Create());
  InternalInitialize(&assetProviderFactory, _cancellationTokenSource.Token()).Forget();
}

void RootGameController::Dispose() {
  // Cancelled first, so that a start-up or transition still under way is told to stop before its
  // canvas and machine are disposed.
  _cancellationTokenSource.Cancel();
  _disposables.Dispose();
}

StateBase<>* RootGameController::RunningState() const {
  // The machine is made only after the main scene is loaded, so the result is null until then too.
  return _stateMachine && !_stateMachine->IsTransitioning() ? _stateMachine->CurrentState() : nullptr;
}

Task<> RootGameController::InternalInitialize(AssetProviderFactory* assetProviderFactory, CancellationToken token) {
  co_await PrepareMainScene(token);
  PrepareStateMachine();
  co_await _stateMachine->Start(token);

  // Start has finished by now, so the loading screen takes no part in entering the initial state;
  // the hook serves later transitions.
  _loadingStateMachineHook = _disposables.Emplace<Loading::LoadingStateMachineHook>();
  co_await _loadingStateMachineHook->Initialize(_monoTracker.Get<UI::MainCanvas>()->LoadingParent(),
                                                assetProviderFactory,
                                                _applicationContext.Require<SaveFile::SaveFileService>(), token);
  _stateMachine->AddHook(*_loadingStateMachineHook);
}

Task<> RootGameController::PrepareMainScene(CancellationToken token) {
  const auto canvasLoading = _assetProvider->LoadAsset<ObjectTemplate>(MainCanvasKey, token);
  const auto eventSystemLoading = _assetProvider->LoadAsset<ObjectTemplate>(EventSystemKey, token);
  co_await WhenAll(canvasLoading, eventSystemLoading);

  _disposables.Push(Instantiate(eventSystemLoading.GetResult()));
  const auto canvas = Instantiate<UI::MainCanvas>(canvasLoading.GetResult());
  _disposables.Push(canvas->GetSceneObject());
  _monoTracker.Track(canvas);
  // A canvas without a notice is allowed: _battleWatch then stays null, and PrepareStateMachine
  // adds no hook for it.
  if (const auto notice = canvas->GetComponentInChildren<SaveFile::SaveNotice>()) {
    notice->Init(_applicationContext.Require<SaveFile::SaveFileService>());
    _battleWatch = std::make_shared<BattleWatch>(notice);
  }

  // Removed only once the canvas exists, and untracked as well, so that the tracker is not left
  // with a destroyed object.
  Destroy(_monoTracker.Get<UI::SplashScreen>()->GetSceneObject());
  _monoTracker.Untrack<UI::SplashScreen>();
}

void RootGameController::PrepareStateMachine() {
  _stateMachine = _disposables.Emplace<RootStates::Machine>();
  RootStates::Configure(*_stateMachine, _applicationContext, *this);
  // First of the hooks, so that the screen being left stops answering before the loading screen begins to cover it.
  _leavingScreenGuard =
      std::make_shared<Common::UI::LeavingScreenGuard>(_monoTracker.Get<UI::MainCanvas>()->MainParent());
  _stateMachine->AddHook(*_leavingScreenGuard);
  if (_battleWatch) _stateMachine->AddHook(*_battleWatch);
}

void RootGameController::Move(Trigger trigger, std::any payload) {
  // Trigger and payload are captured by value, because the debug state may be given this action
  // after Move has returned.
  FireInternal([=, this] { _stateMachine->Fire(trigger, payload, _cancellationTokenSource.Token()).Forget(); });
}

void RootGameController::FireInternal(const std::function<void()>& action) {
  if (!IsDebugMenuEnabled()) return action();
  try {
    action();
  } catch (const ArgumentError&) {
    // The failed action travels as the payload, so the debug state has what it takes to fire the
    // same trigger again. From there the transition is permitted, as the proxy may lead to every
    // listed screen.
    const auto payload = std::make_shared<Debug::DebugProxyStatePayload>(Debug::DebugProxyStatePayload{action});
    _stateMachine->Fire(Trigger::DebugProxyState, payload, _cancellationTokenSource.Token()).Forget();
  }
}

}  // namespace Feature::Implementations::Main
