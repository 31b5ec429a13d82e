/*
 * Loads the assembly view, acts as its delegate and holds the steps reached so far. What the view
 * reports comes back to it through Reach as step flags, and these release its waiting messages.
 * Initialize has to finish before a step is started, since the steps are passed on to the view it
 * creates. The end needs two events, the loading timer and the last message, which may come in
 * either order.
 */
#include "campaign/tutorial/TutorialRobotAssemblyController.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/assets/Template.h"
#include "framework/assets/AssetProvider.h"
#include "framework/registry/AbstractContext.h"
#include "framework/tracking/MonoTracker.h"
#include "framework/ui/ScreenTouches.h"
#include "shell/navigation/MainCanvas.h"

namespace Feature::Tutorial {

using namespace Engine;

namespace {
constexpr float kLoadingSeconds = 4;
}

TutorialRobotAssemblyController::TutorialRobotAssemblyController(AbstractContext& context)
    : _abstractContext(context), _timerHandler(context.Require<TimerHandler>()) {}

Task<> TutorialRobotAssemblyController::Initialize(CancellationToken token) {
  // Pushed before the load is awaited, so the provider is already among the disposables if the
  // load does not complete.
  _assetProvider = _disposables.Push(_abstractContext.Require<AssetProviderFactory>().Create());
  const Template<RobotAssemblyView> view = co_await _assetProvider->LoadAsset<ObjectTemplate>(ViewKey, token);
  const auto canvas = _abstractContext.Require<MonoTracker>().Get<UI::MainCanvas>();
  _robotAssemblyView = Instantiate(view, canvas->MainParent());
  Common::UI::HoldOffTouches(_robotAssemblyView->GetSceneObject());
  _robotAssemblyView->Init(*this, canvas->UICamera());
  _disposables.Push(_robotAssemblyView->GetSceneObject());
}

void TutorialRobotAssemblyController::TutorialStepStarted(TutorialStep step) {
  // This reads _currentStep before Reach adds the new flag. In the other order the flag would
  // already be set and the loading would not start; as it is, a repeated ShowLoading adds no
  // second timer.
  if (HasAny(step, TutorialStep::ShowLoading) && !HasAny(_currentStep, TutorialStep::ShowLoading)) ShowLoading();
  Reach(step);
  // Comes after Reach, so the view already knows of StartAssembly when the hand is asked for.
  if (HasAny(step, TutorialStep::StartAssembly)) _robotAssemblyView->ShowHand();
}

void TutorialRobotAssemblyController::ShowLoading() {
  _robotAssemblyView->ShowLoadingAnimation();
  // This timer, not the animator, reports the end of the loading. Its callback captures this, so
  // the timer is tied to the disposables below.
  _finishTimer =
      _timerHandler.AddTimer(this, {false, 0, kLoadingSeconds, {}, [this] { OnLoadingAnimationFinished(); }});
  _disposables.Emplace<Common::Timer::TimerDisposable>(_timerHandler, _finishTimer);
}

void TutorialRobotAssemblyController::OnLastMessageHidden() {
  Reach(TutorialStep::LastMessageHidden);
  // Whichever of the two events comes second finds the other's flag and raises the event. If the
  // loading ends first, this call raises it; otherwise OnLoadingAnimationFinished does.
  if (HasAny(_currentStep, TutorialStep::LoadingFinished)) AssemblyCompleted.Raise();
}

void TutorialRobotAssemblyController::OnLoadingAnimationFinished() {
  Reach(TutorialStep::LoadingFinished);
  if (HasAny(_currentStep, TutorialStep::LastMessageHidden)) AssemblyCompleted.Raise();
}

void TutorialRobotAssemblyController::OnMessageShown(const std::string& analyticsId) {
  _abstractContext.Require<Analytics::AnalyticsTracker>().OnTutorialDialogueShown(analyticsId);
}

void TutorialRobotAssemblyController::OnPartInstalled(const std::string& analyticsId) {
  _abstractContext.Require<Analytics::AnalyticsTracker>().OnTutorialStepCompleted(analyticsId);
}

void TutorialRobotAssemblyController::Reach(TutorialStep step) {
  _currentStep |= step;
  // Passes on all steps so far, not just the new one. The view adds them with |=, so repeats
  // change nothing.
  _robotAssemblyView->OnTutorialStepStarted(_currentStep);
}

}  // namespace Feature::Tutorial
