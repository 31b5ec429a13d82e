#pragma once

#include <memory>

#include "dialogs/model/DialogPromptBuilder.h"
#include "shell/navigation/CompletionHandlers.h"

namespace Feature::Dialogs {

struct DialogScreenPayload {
  /// Without one, the main menu follows the conversation.
  std::shared_ptr<Main::API::IDialogScreenCompletionHandler> CompletionHandler;
  DialogCharacterConfig Character;
  DialogConversationTypeConfig Conversation;
  ContextValues ConversationContext;
};

}  // namespace Feature::Dialogs
