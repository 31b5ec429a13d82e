/*
 * Plays feedback for presses, releases and clicks, with new presses and clicks ignored while the
 * button is locked. Press and release stop each other before either starts, while a click plays
 * independently of them.
 */
#include "framework/ui/ButtonFeedbacks.h"

#include "engine/assets/Fields.h"

namespace Common::UI {

void ButtonFeedbacks::SafePlay(Engine::Ref<Engine::FeedbackPlayer> feedback) {
  if (feedback && !feedback->IsPlaying()) feedback->Play();
}

void ButtonFeedbacks::SafeStop(Engine::Ref<Engine::FeedbackPlayer> feedback) {
  if (feedback && feedback->IsPlaying()) feedback->Stop();
}

void ButtonFeedbacks::PlayClick() {
  if (!IsLocked()) SafePlay(_onClickedFeedback);
}

void ButtonFeedbacks::OnPointerDown(const Engine::PointerEvent&) {
  if (IsLocked()) return;
  _someFeedbackPlayed = true;
  _isPressed = true;
  StopPressAndRelease();
  SafePlay(_onPressedFeedback);
}

void ButtonFeedbacks::OnPointerUp(const Engine::PointerEvent&) {
  // Only a press that was accepted gets a release. The lock is not asked again, so a button locked
  // under the finger still plays its release.
  if (!std::exchange(_isPressed, false)) return;
  StopPressAndRelease();
  SafePlay(_onReleasedFeedback);
}

void ButtonFeedbacks::Describe(Engine::Fields& fields) {
  fields("_onPressedFeedback", _onPressedFeedback);
  fields("_onReleasedFeedback", _onReleasedFeedback);
  fields("_onClickedFeedback", _onClickedFeedback);
  fields("_button", _button).OrFromSameObject();
}

void ButtonFeedbacks::OnDisable() {
  StopPressAndRelease();
  SafeStop(_onClickedFeedback);
  // A stopped press may leave its values partway, so they are put back, but only if a press has
  // been accepted since the last restore.
  if (_someFeedbackPlayed && _onPressedFeedback) {
    _onPressedFeedback->RestoreInitialValues();
    _someFeedbackPlayed = false;
  }
}

void ButtonFeedbacks::StopPressAndRelease() {
  SafeStop(_onPressedFeedback);
  SafeStop(_onReleasedFeedback);
}

}  // namespace Common::UI
