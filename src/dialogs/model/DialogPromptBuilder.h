#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/model/DialogConfig.h"

namespace Feature::Dialogs {

class DialogService;

/// The values for a format text. Without any, the text is used as it stands.
using ContextValues = std::optional<std::vector<std::string>>;

/// Writes the requests to the chat service. It reads the character's memory when it builds, not when it is made.
class DialogPromptBuilder {
 public:
  DialogPromptBuilder(const DialogService& dialogService, DialogStoryConfig story,
                      DialogConversationGeneralConfig generalConfig, DialogCharacterConfig character,
                      DialogConversationTypeConfig conversation);

  std::string BuildQuestionPrompt(const ContextValues& contextValues) const;
  std::string BuildCustomAnswerPrompt(const std::string& question, const std::string& answer) const;

 private:
  std::string BuildHead() const;
  void AppendMemories(std::string& prompt) const;
  void AppendPreviouslyUsedPhrases(std::string& prompt) const;

  const DialogService* _dialogService;
  DialogStoryConfig _story;
  DialogConversationGeneralConfig _generalConfig;
  DialogCharacterConfig _character;
  DialogConversationTypeConfig _conversation;
};

namespace DialogPromptBuilderExtensions {

/// A block ends with an empty line.
void AppendBlock(std::string& prompt, std::string_view text);
/// Throws `FormatError` when the text does not fit the values.
void AppendBlockFormat(std::string& prompt, std::string_view text, const ContextValues& values);

}  // namespace DialogPromptBuilderExtensions
}  // namespace Feature::Dialogs
