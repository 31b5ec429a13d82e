/*
 * Names the fields of the dialog configs and marks those that an asset must supply. The feature
 * config is the root: it holds the story, characters and conversations by value, and their own
 * Describe functions mark what is required inside them.
 */
#include "dialogs/model/DialogConfig.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

namespace Feature::Dialogs {

void DialogStoryConfig::Describe(Engine::Fields& fields) { fields("WorldDescription", WorldDescription).Required(); }

void DialogConversationGeneralConfig::Describe(Engine::Fields& fields) {
  // The prompt builder checks none of these texts for being blank, so all seven are required here.
  fields("QuestionTask", QuestionTask).Required();
  fields("QuestionFormat", QuestionFormat).Required();
  fields("MemoryBlockHeader", MemoryBlockHeader).Required();
  fields("PreviousPhrasesHeader", PreviousPhrasesHeader).Required();
  fields("CustomAnswerContext", CustomAnswerContext).Required();
  fields("CustomAnswerTask", CustomAnswerTask).Required();
  fields("CustomAnswerFormat", CustomAnswerFormat).Required();
}

void DialogConversationGeneralConfigScriptable::Describe(Engine::Fields& fields) { fields("Config", Config); }

void DialogCharacterConfig::Describe(Engine::Fields& fields) {
  // DialogService finds a saved record by this text alone, so two characters with one id would
  // share their memory.
  fields("CharacterId", CharacterId).Required();
  fields("CharacterDescription", CharacterDescription).Required();
  fields("Portraits", Portraits);
  // Both limits may be left out. They are then 0, and DialogService stores nothing for a limit of
  // 0 or less.
  fields("MaxMemoryRecords", MaxMemoryRecords);
  fields("MaxPreviousPhrasesRecords", MaxPreviousPhrasesRecords);
}

void DialogCharacterConfigScriptable::Describe(Engine::Fields& fields) { fields("Character", Character); }

void DialogStoryCharactersConfig::Describe(Engine::Fields& fields) { fields("Robot", Robot).Required(); }

void DialogStoryConversationsConfig::Describe(Engine::Fields& fields) {
  fields("RobotTutorialConversations", RobotTutorialConversations);
  fields("AfterBattleSuccess", AfterBattleSuccess).Required();
}

void DialogFeatureConfigScriptable::Describe(Engine::Fields& fields) {
  fields("Story", Story);
  // DialogService::GetPromptBuilder dereferences this pointer directly.
  fields("GeneralConversationConfig", GeneralConversationConfig).Required();
  fields("Characters", Characters);
  fields("Conversations", Conversations);
}

}  // namespace Feature::Dialogs
