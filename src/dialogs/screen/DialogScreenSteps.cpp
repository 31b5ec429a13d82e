/*
 * Shows the single steps of a conversation and waits for the player. Each step clears the old
 * listeners, triggers an animator layout and fills the bubble; only then does it listen for input.
 * Button handlers merely store a result in _pendingAnswer or _isContinued, and the waiting
 * coroutine polls that once per frame. The talk therefore goes on from the frame loop and not from
 * inside a click, and a cancelled token ends the wait.
 */
#include "dialogs/screen/DialogScreenUI.h"

#include "dialogs/model/DialogText.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/async/Waits.h"
#include "engine/core/Random.h"
#include "framework/ui/ScreenTouches.h"

namespace Feature::Dialogs {
namespace {

using Engine::AnimatorParameter;
using Engine::Task;

// These names have to match the parameters of the animator's controller.
constexpr AnimatorParameter JustBubbleProperty = "JustBubble";
constexpr AnimatorParameter TwoAnswersProperty = "TwoReplies";
constexpr AnimatorParameter TwoAnswersCustomProperty = "TwoRepliesCustom";
constexpr AnimatorParameter CustomAnswerProperty = "CustomReply";
constexpr AnimatorParameter LoadingProperty = "Loading";
constexpr AnimatorParameter InitializedProperty = "Initialized";

constexpr int kInitializationFrames = 2;

}  // namespace

void DialogScreenUI::ShowLoadingDialog() {
  // With the listeners gone, a press on a button still in view has no effect while the robot
  // thinks.
  ResetCallbacks();
  _animator->SetTrigger(LoadingProperty);
  _mainBubble->Init("", false, true);
}

Task<> DialogScreenUI::ShowBubbleOnlyDialog(std::string message) {
  ResetCallbacks();
  _animator->SetTrigger(JustBubbleProperty);
  _mainBubble->Init(message, true, false);
  // Its continue button comes where an answer was a moment ago.
  Common::UI::HoldOffTouches(GetSceneObject());
  co_await LazyInitialization();
  OnDialogShown();
  // Reset just before subscribing, or the press that closed an earlier bubble would close this one
  // at once.
  _isContinued = false;
  _mainBubble->OnContinuePressed.Subscribe(this, [this] { _isContinued = true; });
  while (!_isContinued) co_await Engine::NextFrame(_cancellationTokenSource.Token());
}

Task<std::string> DialogScreenUI::ShowCustomAnswerDialog(std::string message) {
  // Emptied before the layout appears, so text typed for an earlier question does not show.
  _answerCustom->Init();
  co_await ShowQuestion(CustomAnswerProperty, std::move(message));
  // Has to follow ShowQuestion, which clears the listeners of all the widgets.
  ListenToTyping();
  co_return co_await WaitForAnswer();
}

Task<std::string> DialogScreenUI::ShowTwoAnswersDialog(std::string message, std::string answer1, std::string answer2) {
  _answer1->Init(answer1);
  _answer2->Init(answer2);
  co_await ShowQuestion(TwoAnswersProperty, std::move(message));
  // The text is moved only now, as Init above still had to read it.
  ListenTo(*_answer1, std::move(answer1));
  ListenTo(*_answer2, std::move(answer2));
  co_return co_await WaitForAnswer();
}

Task<std::string> DialogScreenUI::ShowTwoAnswersCustomDialog(std::string message, std::string answer1,
                                                             std::string answer2) {
  _answer1->Init(answer1);
  _answer2->Init(answer2);
  _answerCustom->Init();
  co_await ShowQuestion(TwoAnswersCustomProperty, std::move(message));
  ListenTo(*_answer1, std::move(answer1));
  ListenTo(*_answer2, std::move(answer2));
  ListenToTyping();
  co_return co_await WaitForAnswer();
}

// The part shared by all questions. On return the layout is shown but nothing listens yet; the
// caller subscribes the widgets that belong to its layout.
Task<> DialogScreenUI::ShowQuestion(AnimatorParameter layout, std::string message) {
  ResetCallbacks();
  _animator->SetTrigger(layout);
  _mainBubble->Init(message, false, false);
  // The new answers may appear where the player has just pressed something else.
  Common::UI::HoldOffTouches(GetSceneObject());
  co_await LazyInitialization();
  OnDialogShown();
}

void DialogScreenUI::ListenTo(DialogScreenPredefinedAnswer& button, std::string answer) {
  // The handler keeps its own copy of the text, because it outlives this call and may run more
  // than once.
  button.OnSelected.Subscribe(this, [this, answer = std::move(answer)] { _pendingAnswer = answer; });
}

void DialogScreenUI::ListenToTyping() {
  _answerCustom->OnSelected.Subscribe(this, [this](std::string text) { _pendingAnswer = std::move(text); });
}

Task<std::string> DialogScreenUI::WaitForAnswer() {
  // Drops the answer to the previous question, which would otherwise end the loop at once. Blank
  // input does not end it either: sending "  " keeps the question open, while "ok" is returned.
  _pendingAnswer.clear();
  while (DialogText::IsBlank(_pendingAnswer)) co_await Engine::NextFrame(_cancellationTokenSource.Token());
  co_return _pendingAnswer;
}

// Holds back the first bubble for two frames before telling the animator that it may start; later
// calls return immediately.
Task<> DialogScreenUI::LazyInitialization() {
  if (_initialized) co_return;
  co_await Engine::DelayFrames(kInitializationFrames, _cancellationTokenSource.Token());
  _animator->SetBool(InitializedProperty, true);
  _initialized = true;
}

void DialogScreenUI::OnDialogShown() { _dialogShownSound->Play(); }

Task<> DialogScreenUI::Pause() const { return Engine::Delay(GetRandomDelay(), _cancellationTokenSource.Token()); }

// Drawn anew for each pause; with the default limits of 1 and 1.5 it lies between one and one and
// a half seconds.
float DialogScreenUI::GetRandomDelay() const { return Engine::Random::Range(_minimumDelay.x, _minimumDelay.y); }

// Clears the events of the widgets only. Their own subscriptions to the buttons, made in OnCreate,
// stay in place, so the widgets work again once a step subscribes.
void DialogScreenUI::ResetCallbacks() {
  _mainBubble->ResetCallbacks();
  _answer1->ResetCallbacks();
  _answer2->ResetCallbacks();
  _answerCustom->ResetCallbacks();
}

}  // namespace Feature::Dialogs
