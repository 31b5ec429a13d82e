/*
 * Plays the configured messages one at a time and in order, driven by OnFrame. A message that can
 * be hidden starts its next step, and once the panel is hidden the following message is tried.
 * Nothing happens until Init has set the delegate.
 */
#include "campaign/tutorial/RobotAssemblyView.h"

#include "campaign/tutorial/MessagePanel.h"
#include "campaign/tutorial/RobotAssemblyDragAndDrop.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

namespace Feature::Tutorial {

using namespace Engine;

void RobotAssemblyView::Init(IRobotAssemblyViewDelegate& delegate, Ref<Camera> uiCamera) {
  _delegate = delegate;
  _dragAndDrop->Init(delegate, uiCamera);
}

void RobotAssemblyView::ShowLoadingAnimation() { _loadingAnimator->SetEnabled(true); }

void RobotAssemblyView::ShowHand() { _dragAndDrop->ShowHand(); }

void RobotAssemblyView::OnClick() {
  // While a step is pending the message has not yet become hideable, so the click is ignored.
  if (!_nextStagePending) _messagePanel->Hide(false);
}

void RobotAssemblyView::OnPartInstalled() {
  if (_messagePanel->IsHidden()) return;
  StartPendingStep();  // A message that is cut short would otherwise never start its step.
  _messagePanel->Hide(true);
}

void RobotAssemblyView::OnFrame() {
  if (!_delegate) return;
  if (_messagePanel->CanHide()) StartPendingStep();
  if (!_messagePanel->IsHidden()) return;
  if (_messagesShown < _config->Messages.size()) {
    TryShowMessage(_config->Messages[_messagesShown]);
  } else if (!HasAny(_currentStep, TutorialStep::LastMessageHidden)) {
    // The delegate answers by setting LastMessageHidden in this view, which keeps later frames
    // from calling it again.
    _delegate->OnLastMessageHidden();
  }
}

void RobotAssemblyView::StartPendingStep() {
  // The exchange clears the flag before the delegate is called, so a message starts its step once,
  // however many frames it stays up.
  if (std::exchange(_nextStagePending, false)) {
    // _messagesShown already counts the message on show: with the first one up it is 1, and the
    // index is 0.
    _delegate->OnNextStepPending(_config->Messages[_messagesShown - 1].NextStep);
  }
}

void RobotAssemblyView::TryShowMessage(const TutorialMessage& message) {
  // None needs its own test, because HasAny with None is false for any steps. A message that has
  // to wait also holds back those after it.
  if (message.StepRequired != TutorialStep::None && !HasAny(_currentStep, message.StepRequired)) return;
  _nextStagePending = message.NextStep != TutorialStep::None;
  _messagePanel->ShowMessage(message.Image, message.Text);
  _delegate->OnMessageShown(message.TutorialId);
  ++_messagesShown;
}

void RobotAssemblyView::Describe(Fields& fields) {
  fields("_messagePanel", _messagePanel).Required();
  fields("_config", _config).Required();
  fields("_dragAndDrop", _dragAndDrop).Required();
  fields("_loadingAnimator", _loadingAnimator).Required();
}

}  // namespace Feature::Tutorial
