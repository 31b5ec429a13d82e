/*
 * Puts prompts together from blocks of text. Both kinds of prompt start with the same head, which
 * covers the world, the character, its saved memories and phrases, and the conversation, and then
 * add their own context, task and format. The saved lists are looked up through DialogService
 * during each build.
 */
#include "dialogs/model/DialogPromptBuilder.h"

#include "dialogs/model/DialogService.h"
#include "engine/core/Format.h"
#include "shell/savefile/GameProgressData.h"

namespace Feature::Dialogs {

void DialogPromptBuilderExtensions::AppendBlock(std::string& prompt, std::string_view text) {
  prompt.append(text).append("\n\n");
}

void DialogPromptBuilderExtensions::AppendBlockFormat(std::string& prompt, std::string_view text,
                                                      const ContextValues& values) {
  // Without values the text is not parsed as a format, so braces in it stay as they are. A list
  // that is set but empty still goes through the formatting.
  if (!values) return AppendBlock(prompt, text);
  // Filled apart from the prompt, so a text that does not fit its values throws before any of this
  // block is added.
  std::string filled;
  Engine::AppendFormatted(filled, text, std::vector<Engine::FormatArgument>(values->begin(), values->end()));
  AppendBlock(prompt, filled);
}

namespace {

using namespace DialogPromptBuilderExtensions;

// The header is a copy and serves as the buffer. "Known:" with the lines "a" and "b" becomes
// "Known:\na\nb" and then the block's ending.
void AppendList(std::string& prompt, std::string header, const std::vector<std::string>& lines) {
  // Leaves out the header too, so the prompt has no heading with nothing under it.
  if (lines.empty()) return;
  for (const std::string& line : lines) header.append("\n").append(line);
  AppendBlock(prompt, header);
}

}  // namespace

// Only the address of the service is kept, so the service must outlive the builder. The configs
// are the builder's own, and later changes to the caller's do not reach it.
DialogPromptBuilder::DialogPromptBuilder(const DialogService& dialogService, DialogStoryConfig story,
                                         DialogConversationGeneralConfig generalConfig, DialogCharacterConfig character,
                                         DialogConversationTypeConfig conversation)
    : _dialogService(&dialogService),
      _story(std::move(story)),
      _generalConfig(std::move(generalConfig)),
      _character(std::move(character)),
      _conversation(std::move(conversation)) {}

std::string DialogPromptBuilder::BuildQuestionPrompt(const ContextValues& contextValues) const {
  std::string prompt = BuildHead();
  AppendBlockFormat(prompt, _conversation.ConversationContext, contextValues);
  AppendBlock(prompt, _generalConfig.QuestionTask);
  AppendBlock(prompt, _generalConfig.QuestionFormat);
  return prompt;
}

std::string DialogPromptBuilder::BuildCustomAnswerPrompt(const std::string& question, const std::string& answer) const {
  std::string prompt = BuildHead();
  AppendBlockFormat(prompt, _generalConfig.CustomAnswerContext, std::vector{question, answer});
  AppendBlock(prompt, _generalConfig.CustomAnswerTask);
  AppendBlock(prompt, _generalConfig.CustomAnswerFormat);
  return prompt;
}

std::string DialogPromptBuilder::BuildHead() const {
  std::string prompt;
  AppendBlock(prompt, _story.WorldDescription);
  AppendBlock(prompt, _character.CharacterDescription);
  AppendMemories(prompt);
  AppendPreviouslyUsedPhrases(prompt);
  AppendBlock(prompt, _conversation.ConversationDescription);
  return prompt;
}

void DialogPromptBuilder::AppendMemories(std::string& prompt) const {
  // Null for a character with nothing saved yet. The lookup adds no record, so building a prompt
  // leaves the save data unchanged.
  const auto* data = _dialogService->TryToFindCharacterData(_character);
  if (data) AppendList(prompt, _generalConfig.MemoryBlockHeader, data->Memories);
}

void DialogPromptBuilder::AppendPreviouslyUsedPhrases(std::string& prompt) const {
  const auto* data = _dialogService->TryToFindCharacterData(_character);
  if (data) AppendList(prompt, _generalConfig.PreviousPhrasesHeader, data->PreviousPhrases);
}

}  // namespace Feature::Dialogs
