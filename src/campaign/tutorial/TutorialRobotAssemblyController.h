/*
 * Stands between the assembly view and whoever waits for AssemblyCompleted. The view's callbacks
 * either go to analytics or become step flags. Steps that come from messages pass through
 * TutorialStepStarted, which can also start the loading or show the hand.
 */
#pragma once

#include "campaign/tutorial/RobotAssemblyView.h"
#include "engine/assets/AssetKey.h"
#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/timers/TimerHandler.h"

namespace Feature::Tutorial {

/// Shows the robot's assembly, and keeps count of its steps.
class TutorialRobotAssemblyController final : public RobotAssemblyView::IRobotAssemblyViewDelegate, public IDisposable {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RobotAssemblyView>> ViewKey{"RobotAssemblyView"};

  /// Raised once the loading has run and the last message is gone.
  Engine::Event<> AssemblyCompleted;

  explicit TutorialRobotAssemblyController(AbstractContext& context);

  Engine::Task<> Initialize(Engine::CancellationToken token);
  void TutorialStepStarted(TutorialStep step);
  // Starts the animation and its timer but does not set the ShowLoading flag; TutorialStepStarted
  // does both.
  void ShowLoading();
  void Dispose() override { _disposables.Dispose(); }

  void OnMessageShown(const std::string& analyticsId) override;
  // A step counts as started as soon as its message has been fully shown.
  void OnNextStepPending(TutorialStep step) override { TutorialStepStarted(step); }
  void OnLastMessageHidden() override;
  void OnPartInstalled(const std::string& analyticsId) override;
  // The three installation reports set their flag and nothing more, as none of them starts the
  // loading or shows the hand.
  void OnHeadInstalled() override { Reach(TutorialStep::HeadInstalled); }
  void OnAllNormalPartsInstalled() override { Reach(TutorialStep::AllNormalPartsInstalled); }
  void OnRobotAssembled() override { Reach(TutorialStep::RobotAssembled); }
  void OnLoadingAnimationFinished() override;

 private:
  void Reach(TutorialStep step);

  // Held by reference, like the timer handler, so both must outlive the controller.
  AbstractContext& _abstractContext;
  TimerHandler& _timerHandler;
  DisposableStack _disposables;
  std::shared_ptr<IAssetProvider> _assetProvider;
  Engine::Ref<RobotAssemblyView> _robotAssemblyView;
  // Flags are added and never cleared. The view holds its own set, which Reach keeps up to date.
  TutorialStep _currentStep = TutorialStep::None;
  Common::Timer::TimerId _finishTimer;
};

}  // namespace Feature::Tutorial
