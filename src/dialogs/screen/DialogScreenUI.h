#pragma once

#include <optional>
#include <string>

#include "dialogs/model/DialogPromptBuilder.h"
#include "dialogs/screen/DialogScreenWidgets.h"
#include "engine/core/Vector2.h"
#include "framework/logging/Logger.h"

namespace Engine {
class Animator;
class AnimatorParameter;
class FeedbackPlayer;
}  // namespace Engine

namespace Feature::Dialogs {

class ILLMService;
struct DialogQuestionFormat;

/// Runs one conversation: the robot asks, the player answers, and the robot has the last word. Whatever the chat
/// service fails to provide is taken from the conversation's own texts. The talk ends silently with the screen.
class DialogScreenUI final : public Engine::Component {
 public:
  Engine::Event<> OnDialogFinished;

  void Init(AbstractContext& context, LoadedPortraits portraits);
  void Run(DialogCharacterConfig character, DialogConversationTypeConfig conversation,
           ContextValues conversationContext);
  void OnDialogShown();

 private:
  using Option = DialogConversationPredefinedOption;

  void Describe(Engine::Fields& fields) override;
  void OnDestroy() override;

  // The course of the conversation, in DialogScreenUI.cpp.
  Engine::Task<> Converse(ContextValues conversationContext);
  bool IsForcedOffline() const;
  Engine::Task<> RunGenerated(ContextValues conversationContext);
  Engine::Task<> RunOnline(DialogQuestionFormat dialog);
  Engine::Task<> RunPredefined();
  Engine::Task<> RunOffline();
  /// False when the player typed an answer to which no reply could be generated, and so none has been shown.
  Engine::Task<bool> TryExchange(DialogConversationOffline script);
  void BeginQuestion(const DialogConversationOffline& script);
  Engine::Task<std::string> AskPlayer(const DialogConversationOffline& script);
  /// The reply to a request already under way, once a pause has passed as well.
  Engine::Task<std::optional<std::string>> AfterPause(Engine::Task<std::optional<std::string>> request);
  Engine::Task<> ReplyAfterPause(std::string message, DialogCharacterMood mood);
  Engine::Task<> Reply(std::string message, DialogCharacterMood mood);
  bool CanSwitchToOffline() const;
  const DialogConversationOffline& SelectOfflineConversation() const;

  // What each step shows and waits for, in DialogScreenSteps.cpp.
  void ShowLoadingDialog();
  Engine::Task<> ShowBubbleOnlyDialog(std::string message);
  Engine::Task<std::string> ShowCustomAnswerDialog(std::string message);
  Engine::Task<std::string> ShowTwoAnswersDialog(std::string message, std::string answer1, std::string answer2);
  Engine::Task<std::string> ShowTwoAnswersCustomDialog(std::string message, std::string answer1, std::string answer2);
  Engine::Task<> ShowQuestion(Engine::AnimatorParameter layout, std::string message);
  void ListenTo(DialogScreenPredefinedAnswer& button, std::string answer);
  void ListenToTyping();
  Engine::Task<std::string> WaitForAnswer();
  Engine::Task<> LazyInitialization();
  Engine::Task<> Pause() const;
  float GetRandomDelay() const;
  void ResetCallbacks();

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<DialogScreenMainBubble> _mainBubble;
  Engine::Ref<DialogScreenPredefinedAnswer> _answer1;
  Engine::Ref<DialogScreenPredefinedAnswer> _answer2;
  Engine::Ref<DialogScreenCustomAnswer> _answerCustom;
  /// The shortest and the longest time that the robot seems to think, in seconds.
  Engine::Vector2 _minimumDelay{1, 1.5f};
  Engine::Ref<Engine::FeedbackPlayer> _dialogShownSound;

  ILLMService* _llmService = nullptr;
  DialogService* _dialogService = nullptr;
  Logger _logger = Logger::GetLogger<DialogScreenUI>();
  Engine::CancellationSource _cancellationTokenSource;
  bool _initialized = false;

  DialogCharacterConfig _character;
  DialogConversationTypeConfig _conversation;
  std::string _pendingAnswer;
  bool _isContinued = false;
};

}  // namespace Feature::Dialogs
