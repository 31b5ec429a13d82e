#pragma once

#include <string>
#include <vector>

#include "dialogs/model/DialogCharacterPortraits.h"
#include "engine/assets/Asset.h"

namespace Feature::Dialogs {

enum class DialogConversationGenerationMode { LLMBased, Predefined };
enum class DialogAnswerPostprocessing { None = 0, SaveToMemory = 1, SaveAsPlayerName = 20, SaveAsRobotName = 21 };

/// An answer that the player may pick, and the robot's reply to it.
struct DialogConversationPredefinedOption {
  void Describe(Engine::Fields& fields);

  std::string Answer;
  std::string FinalMessage;
  DialogCharacterMood FinalMessageMood = DialogCharacterMood::Neutral;
};

/// A whole conversation that needs no chat service.
struct DialogConversationOffline {
  /// Either option, but a complete one rather than one with a blank text.
  const DialogConversationPredefinedOption& RandomOption() const;
  void Describe(Engine::Fields& fields);

  std::string Question;
  DialogCharacterMood QuestionMood = DialogCharacterMood::Neutral;
  DialogConversationPredefinedOption Option1;
  DialogConversationPredefinedOption Option2;
};

/// One kind of conversation: where its lines come from, and how the player may answer.
struct DialogConversationTypeConfig {
  using enum DialogConversationGenerationMode;

  bool UsesPredefinedTwoPresetAnswers() const { return TwoPresetAnswers && QuestionMode == Predefined; }
  bool UsesPredefinedCustomAnswer() const { return CustomAnswer && CustomAnswerHandlingMode == Predefined; }
  bool MayNeedFallbackCustomAnswer() const {
    return CustomAnswer && QuestionMode == Predefined && CustomAnswerHandlingMode == LLMBased;
  }
  bool UsesLLM() const { return QuestionMode == LLMBased || CustomAnswerHandlingMode == LLMBased; }
  void Describe(Engine::Fields& fields);

  /// The chance of an offline conversation although one could be generated.
  float ForcedOfflineChance = 0;
  std::string ConversationDescription;
  /// A format for the values that the conversation is launched with.
  std::string ConversationContext;
  DialogConversationGenerationMode QuestionMode = LLMBased;
  std::string PredefinedQuestion;
  DialogCharacterMood PredefinedQuestionMood = DialogCharacterMood::Neutral;
  bool TwoPresetAnswers = true;
  DialogConversationPredefinedOption PredefinedOption1;
  DialogConversationPredefinedOption PredefinedOption2;
  bool CustomAnswer = true;
  DialogConversationGenerationMode CustomAnswerHandlingMode = LLMBased;
  std::string CustomAnswerPredefinedFinalMessage;
  DialogCharacterMood CustomAnswerPredefinedFinalMessageMood = DialogCharacterMood::Neutral;
  /// Said after a predefined question when no reply to the typed answer could be generated.
  std::string CustomAnswerFallbackFinalMessage;
  DialogCharacterMood CustomAnswerFallbackFinalMessageMood = DialogCharacterMood::Neutral;
  std::vector<DialogConversationOffline> OfflineConversations;
};

struct DialogConversationTypeConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  DialogConversationTypeConfig ConversationType;
};

}  // namespace Feature::Dialogs
