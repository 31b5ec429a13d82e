/*
 * Steers a conversation from the first loading bubble to the last word. Converse picks one of
 * three sources for the question: the offline texts, the predefined texts or the chat service. The
 * predefined and generated ways both turn their texts into one script and pass it to TryExchange,
 * which asks, waits for the answer and replies. Its false result tells the caller to show a
 * substitute closing message. Init must come before Run, and the chosen configuration stays in
 * _conversation, into which the offline selection returns references.
 */
#include "dialogs/screen/DialogScreenUI.h"

#include <algorithm>

#include "dialogs/chat/ILLMService.h"
#include "dialogs/model/DialogReplyFormats.h"
#include "dialogs/model/DialogService.h"
#include "dialogs/model/DialogText.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/GameProgressData.h"

namespace Feature::Dialogs {
namespace {

using Engine::Task;
using enum DialogConversationGenerationMode;

constexpr float kNegligibleChance = 0.001f;
// Counted in UTF-16 units and exclusive: a text of 10 units is not recorded, one of 11 is.
constexpr std::size_t kLongestUnrecordedText = 10;

bool IsWorthRecording(std::string_view text) { return DialogText::Length(text) > kLongestUnrecordedText; }

template <typename T>
const T& AnyOf(const std::vector<T>& items) {
  // The list must not be empty, since there would be no index to draw.
  return items[Engine::Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void DialogScreenUI::Describe(Engine::Fields& fields) {
  fields("_animator", _animator).OrFromSameObject().Required();
  fields("_mainBubble", _mainBubble).Required();
  fields("_answer1", _answer1).Required();
  fields("_answer2", _answer2).Required();
  fields("_answerCustom", _answerCustom).Required();
  fields("_minimumDelay", _minimumDelay);
  fields("_dialogShownSound", _dialogShownSound).Required();
}

void DialogScreenUI::Init(AbstractContext& context, LoadedPortraits portraits) {
  _llmService = &context.Require<ILLMService>();
  _dialogService = &context.Require<DialogService>();
  // The animator brings them into view.
  for (const Component* widget :
       std::initializer_list<Component*>{_mainBubble.Get(), _answer1.Get(), _answer2.Get(), _answerCustom.Get()}) {
    widget->GetTransform().SetLocalScale({0, 0});
  }
  _mainBubble->ProvideCharacterPortraits(std::move(portraits));
}

void DialogScreenUI::OnDestroy() {
  // Cleared before cancelling, so that ending the talk this way cannot notify the former
  // subscribers.
  OnDialogFinished.Clear();
  _cancellationTokenSource.Cancel();
}

void DialogScreenUI::Run(DialogCharacterConfig character, DialogConversationTypeConfig conversation,
                         ContextValues conversationContext) {
  _character = std::move(character);
  _conversation = std::move(conversation);
  // Nobody awaits the conversation; its end is reported through OnDialogFinished alone.
  Converse(std::move(conversationContext)).Forget();
}

Task<> DialogScreenUI::Converse(ContextValues conversationContext) {
  ShowLoadingDialog();
  _mainBubble->UpdateCharacterPortrait(DialogCharacterMood::Neutral);
  if (IsForcedOffline()) {
    // The fixed texts are at hand immediately, so a pause stands in for thinking. The generated
    // way pauses inside AfterPause instead.
    co_await Pause();
    co_await RunOffline();
  } else if (_conversation.QuestionMode == Predefined) {
    co_await Pause();
    co_await RunPredefined();
  } else {
    co_await RunGenerated(std::move(conversationContext));
  }
  // Reached when the chosen way returns, even if no text could be shown, so the owner can leave
  // the screen. A cancellation thrown on the way skips it.
  OnDialogFinished.Raise();
}

bool DialogScreenUI::IsForcedOffline() const {
  const float chance = _conversation.ForcedOfflineChance;
  // A chance of 0.25 forces offline texts when the draw is below 0.25; chances up to 0.001 never
  // do. The check for an empty list protects the selection that follows.
  return !_conversation.OfflineConversations.empty() && chance > kNegligibleChance && chance > Engine::Random::Value();
}

Task<> DialogScreenUI::RunGenerated(ContextValues conversationContext) {
  const DialogPromptBuilder builder = _dialogService->GetPromptBuilder(_character, _conversation);
  const auto reply =
      co_await AfterPause(_llmService->MakeRequestAsync(builder.BuildQuestionPrompt(conversationContext)));
  // No reply and a reply that cannot be parsed are treated alike: the whole talk moves to offline
  // texts, if there are any.
  if (const auto dialog = DialogQuestionFormat::Parse(reply)) {
    co_await RunOnline(*dialog);
  } else if (CanSwitchToOffline()) {
    co_await RunOffline();
  }
}

Task<> DialogScreenUI::RunOnline(DialogQuestionFormat dialog) {
  // Puts the generated texts into the shape of an offline conversation, so that TryExchange can
  // treat both alike.
  const DialogConversationOffline script{dialog.question,
                                         dialog.mood,
                                         {dialog.answer1, dialog.response1, dialog.mood1},
                                         {dialog.answer2, dialog.response2, dialog.mood2}};
  const bool hasReplied = co_await TryExchange(script);
  if (hasReplied || !CanSwitchToOffline()) co_return;
  _logger.LogWarning("Started the dialog in online mode, but switching to offline...");
  // The generated question has already been asked and answered, so only a closing message is
  // borrowed, from either option at random. The offline question is neither shown nor recorded.
  const Option& option = SelectOfflineConversation().RandomOption();
  co_await Reply(option.FinalMessage, option.FinalMessageMood);
}

Task<> DialogScreenUI::RunPredefined() {
  const DialogConversationOffline script{_conversation.PredefinedQuestion, _conversation.PredefinedQuestionMood,
                                         _conversation.PredefinedOption1, _conversation.PredefinedOption2};
  const bool hasReplied = co_await TryExchange(script);
  if (hasReplied) co_return;
  // No further pause is needed, as TryExchange has already shown the loading bubble while it
  // waited for the request.
  co_await Reply(_conversation.CustomAnswerFallbackFinalMessage, _conversation.CustomAnswerFallbackFinalMessageMood);
}

Task<> DialogScreenUI::RunOffline() {
  // The reference points into _conversation and so stays valid across the waits below.
  const DialogConversationOffline& offline = SelectOfflineConversation();
  BeginQuestion(offline);
  const auto answer = co_await ShowTwoAnswersDialog(offline.Question, offline.Option1.Answer, offline.Option2.Answer);
  // Only two buttons were offered, so whatever is not the first answer is the second. If both have
  // the same text, the first option wins.
  const Option& option = answer == offline.Option1.Answer ? offline.Option1 : offline.Option2;
  co_await ReplyAfterPause(option.FinalMessage, option.FinalMessageMood);
}

// Takes the script by value, so the texts live in the coroutine while it waits for the player.
Task<bool> DialogScreenUI::TryExchange(DialogConversationOffline script) {
  BeginQuestion(script);
  const std::string answer = co_await AskPlayer(script);
  // Answers are compared by text, so typing exactly what a preset answer says counts as choosing
  // it.
  if (answer == script.Option1.Answer || answer == script.Option2.Answer) {
    const Option& option = answer == script.Option1.Answer ? script.Option1 : script.Option2;
    co_await ReplyAfterPause(option.FinalMessage, option.FinalMessageMood);
    co_return true;
  }
  if (_conversation.CustomAnswerHandlingMode == Predefined) {
    co_await ReplyAfterPause(_conversation.CustomAnswerPredefinedFinalMessage,
                             _conversation.CustomAnswerPredefinedFinalMessageMood);
    co_return true;
  }

  const DialogPromptBuilder builder = _dialogService->GetPromptBuilder(_character, _conversation);
  // Started before the pause, so that the two run side by side: a request of 3 seconds and a pause
  // of 1.2 take about 3 seconds together.
  const auto request = _llmService->MakeRequestAsync(builder.BuildCustomAnswerPrompt(script.Question, answer));
  ShowLoadingDialog();
  const auto reply = co_await AfterPause(request);
  const auto custom = DialogCustomResponseFormat::Parse(reply);
  // Nothing has been shown in reply yet; the caller chooses the substitute.
  if (!custom) co_return false;
  if (IsWorthRecording(custom->memory)) _dialogService->AddToCharacterMemory(_character, custom->memory);
  co_await Reply(custom->response, custom->mood);
  co_return true;
}

void DialogScreenUI::BeginQuestion(const DialogConversationOffline& script) {
  _mainBubble->UpdateCharacterPortrait(script.QuestionMood);
  if (IsWorthRecording(script.Question)) _dialogService->OnCharacterAskedSomething(_character, script.Question);
}

Task<std::string> DialogScreenUI::AskPlayer(const DialogConversationOffline& script) {
  // Without preset answers the player always types, whatever CustomAnswer says. The texts are
  // passed by value, so the returned task does not depend on the script.
  if (!_conversation.TwoPresetAnswers) return ShowCustomAnswerDialog(script.Question);
  return _conversation.CustomAnswer
             ? ShowTwoAnswersCustomDialog(script.Question, script.Option1.Answer, script.Option2.Answer)
             : ShowTwoAnswersDialog(script.Question, script.Option1.Answer, script.Option2.Answer);
}

Task<std::optional<std::string>> DialogScreenUI::AfterPause(Task<std::optional<std::string>> request) {
  co_await Pause();
  const std::optional<std::string> reply = co_await request;
  // The request is not given this token, so a cancellation that came meanwhile takes effect here,
  // before the reply is used.
  _cancellationTokenSource.Token().ThrowIfCancellationRequested();
  co_return reply;
}

Task<> DialogScreenUI::ReplyAfterPause(std::string message, DialogCharacterMood mood) {
  ShowLoadingDialog();
  co_await Pause();
  co_await Reply(std::move(message), mood);
}

Task<> DialogScreenUI::Reply(std::string message, DialogCharacterMood mood) {
  _mainBubble->UpdateCharacterPortrait(mood);
  return ShowBubbleOnlyDialog(std::move(message));
}

// Guards SelectOfflineConversation, which needs at least one conversation to choose from.
bool DialogScreenUI::CanSwitchToOffline() const {
  if (!_conversation.OfflineConversations.empty()) return true;
  _logger.LogError(
      "Started the dialog in online mode, then tried to switch to offline, but there are no offline conversations!");
  return false;
}

const DialogConversationOffline& DialogScreenUI::SelectOfflineConversation() const {
  const auto* data = _dialogService->TryToFindCharacterData(_character);
  if (data && !data->PreviousPhrases.empty()) {
    std::vector<const DialogConversationOffline*> unused;
    for (const DialogConversationOffline& offline : _conversation.OfflineConversations) {
      // Matches the whole question exactly. With questions A, B and C and A among the previous
      // phrases, the draw is between B and C.
      if (std::ranges::count(data->PreviousPhrases, offline.Question) == 0) unused.push_back(&offline);
    }
    if (!unused.empty()) return *AnyOf(unused);
    _logger.LogWarning("All of the offline conversations have been used, picking a random one.");
  }
  // Also the way for a character without a record or without previous phrases.
  return AnyOf(_conversation.OfflineConversations);
}

}  // namespace Feature::Dialogs
