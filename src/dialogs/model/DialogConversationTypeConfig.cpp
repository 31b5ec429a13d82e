/*
 * Describes a kind of conversation, checks that its settings and texts agree, and picks an option
 * for an offline conversation. Which texts are needed depends on the modes, so most fields are
 * optional by themselves and the checks at the end of Describe tie them together.
 */
#include "dialogs/model/DialogConversationTypeConfig.h"

#include "dialogs/model/DialogText.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace Feature::Dialogs {
namespace {

bool IsComplete(const DialogConversationPredefinedOption& option) {
  return !DialogText::IsBlank(option.Answer) && !DialogText::IsBlank(option.FinalMessage);
}

}  // namespace

void DialogConversationPredefinedOption::Describe(Engine::Fields& fields) {
  fields("Answer", Answer);
  fields("FinalMessage", FinalMessage);
  fields("FinalMessageMood", FinalMessageMood);
}

const DialogConversationPredefinedOption& DialogConversationOffline::RandomOption() const {
  // With both options incomplete this line still returns Option1, so a caller may get blank texts.
  if (!IsComplete(Option2)) return Option1;
  if (!IsComplete(Option1)) return Option2;
  // A value of 0.7 gives Option1, and exactly 0.5 gives Option2.
  return Engine::Random::Value() > 0.5f ? Option1 : Option2;
}

void DialogConversationOffline::Describe(Engine::Fields& fields) {
  fields("Question", Question).Required();
  fields("QuestionMood", QuestionMood);
  // Neither option is required, because RandomOption passes over an incomplete one when the other
  // is complete.
  fields("Option1", Option1);
  fields("Option2", Option2);
}

void DialogConversationTypeConfig::Describe(Engine::Fields& fields) {
  fields("ForcedOfflineChance", ForcedOfflineChance);
  fields("ConversationDescription", ConversationDescription);
  fields("ConversationContext", ConversationContext);
  fields("QuestionMode", QuestionMode);
  fields("PredefinedQuestion", PredefinedQuestion);
  fields("PredefinedQuestionMood", PredefinedQuestionMood);
  fields("TwoPresetAnswers", TwoPresetAnswers);
  fields("PredefinedOption1", PredefinedOption1);
  fields("PredefinedOption2", PredefinedOption2);
  fields("CustomAnswer", CustomAnswer);
  fields("CustomAnswerHandlingMode", CustomAnswerHandlingMode);
  fields("CustomAnswerPredefinedFinalMessage", CustomAnswerPredefinedFinalMessage);
  fields("CustomAnswerPredefinedFinalMessageMood", CustomAnswerPredefinedFinalMessageMood);
  fields("CustomAnswerFallbackFinalMessage", CustomAnswerFallbackFinalMessage);
  fields("CustomAnswerFallbackFinalMessageMood", CustomAnswerFallbackFinalMessageMood);
  fields("OfflineConversations", OfflineConversations);
  // The checks read the members, so they must follow the fields that fill them. Each has the form
  // "not needed, or present". With the default modes, both LLMBased, none of the three conditions
  // holds and blank texts pass.
  fields.Check(!UsesPredefinedTwoPresetAnswers() || (IsComplete(PredefinedOption1) && IsComplete(PredefinedOption2)),
               "both predefined options need their texts");
  fields.Check(!UsesPredefinedCustomAnswer() || !CustomAnswerPredefinedFinalMessage.empty(),
               "a typed answer needs CustomAnswerPredefinedFinalMessage");
  // Needed for a Predefined question whose typed answer is handled as LLMBased. If the handling is
  // Predefined, the check above applies instead, so one config never needs both texts.
  fields.Check(!MayNeedFallbackCustomAnswer() || !CustomAnswerFallbackFinalMessage.empty(),
               "a typed answer needs CustomAnswerFallbackFinalMessage");
}

void DialogConversationTypeConfigScriptable::Describe(Engine::Fields& fields) {
  fields("ConversationType", ConversationType);
}

}  // namespace Feature::Dialogs
