/*
 * Declares the dialog section of the debug menu: a character inspector, a conversation starter and
 * a free chat with the language model. The starter holds the inspector as a member and redirects
 * it when the selection changes, while the free chat is an ordinary child that shares no state
 * with either.
 */
#pragma once

#include "debug/gamemenus/GameDebugMenu.h"
#include "dialogs/DialogLauncher.h"
#include "dialogs/chat/ILLMService.h"
#include "dialogs/model/DialogService.h"

namespace Feature::Debug {

/// Shows and erases what a character remembers.
class DialogCharacterDebugMenu final : public DebugSubmenu {
 public:
  DialogCharacterDebugMenu(AbstractContext& context, const Dialogs::DialogCharacterConfig& character);

  std::string GetMenuTitle() const override { return "Show character info"; }
  void ShowContent(IImGuiControls& controls) override;

  void ShowCharacterMemory(IImGuiControls& controls);
  void ShowCharacterPreviousMessages(IImGuiControls& controls);

  // Public and a pointer, not a reference, so that the owning menu can aim it at another
  // character. It must never be null, because drawing dereferences it.
  const Dialogs::DialogCharacterConfig* Character;

 private:
  using Records = std::vector<std::string> Dialogs::DialogService::CharacterData::*;

  void ShowRecords(IImGuiControls& controls, Records records, std::string_view noneFound, std::string_view eraseTitle);

  // Const, yet its lookup returns a pointer to modifiable data, and that is how the lists are
  // erased.
  const Dialogs::DialogService& _dialogService;
  SaveFile::SaveFileService& _saveFileService;
};

/// Starts any of the robot's conversations.
class DialogFeatureDebugMenu final : public DebugSubmenu {
 public:
  DialogFeatureDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  std::string GetMenuTitle() const override { return "Dialogs / ChatGPT"; }
  void ShowContent(IImGuiControls& controls) override;

  void RunDialog();

 private:
  void ShowAfterBattleTalk(IImGuiControls& controls);

  IRootStateHandler& _stateHandler;
  const Dialogs::DialogService& _dialogService;
  Dialogs::DialogLauncher& _dialogLauncher;
  SaveFile::SaveFileService& _saveFileService;
  // Must stay declared after `_dialogService` and before `_characterDebugMenu`. Members are
  // initialised in the order of declaration: this list reads the service's configuration, and the
  // submenu takes this list's first entry.
  std::vector<const Dialogs::DialogCharacterConfig*> _characters;
  // Matched to `_characters` by index, so a new character needs an entry in both lists, in the
  // same place.
  std::vector<std::string> _characterNames{"Robot"};
  DialogCharacterDebugMenu _characterDebugMenu;
  std::vector<const Dialogs::DialogConversationTypeConfig*> _conversationTypes;
  std::vector<std::string> _conversationTypeNames;
  int _characterIndex = 0;
  int _conversationTypeIndex = 0;
};

/// Sends any text to the chat service, and shows the reply.
class LLMRequestDebugMenu final : public DebugSubmenu {
 public:
  explicit LLMRequestDebugMenu(AbstractContext& context) : _llmService(context.Require<Dialogs::ILLMService>()) {}

  std::string GetMenuTitle() const override { return "LLM Free Chat"; }
  void ShowContent(IImGuiControls& controls) override;

  Engine::Task<> SendRequest();

 private:
  Dialogs::ILLMService& _llmService;
  std::string _requestMessage;
  // Shown until the first request replaces it.
  std::string _responseMessage = "Fill your request and press the button above.";
};

}  // namespace Feature::Debug
