/*
 * Lets a debug user inspect a character's stored messages, start a conversation and talk to the
 * chat service directly. The feature menu owns the lists of characters and conversations, and
 * points a single character submenu at whichever character is selected. Starting a dialog goes
 * through the root state handler or the dialog launcher, after which the whole overlay is hidden.
 * The free chat is separate: it runs as a coroutine and leaves its answer in a field that the next
 * draw shows.
 */
#include "debug/gamemenus/DialogDebugMenus.h"

#include "dialogs/screen/DialogScreenPayload.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Debug {

using namespace Dialogs;
using SaveFile::SaveFileService;

DialogCharacterDebugMenu::DialogCharacterDebugMenu(AbstractContext& context, const DialogCharacterConfig& character)
    : Character(&character),
      _dialogService(context.Require<DialogService>()),
      _saveFileService(context.Require<SaveFileService>()) {}

void DialogCharacterDebugMenu::ShowContent(IImGuiControls& controls) {
  controls.LabelKeyValue("Character ID:", Character->CharacterId);
  controls.Separator();
  Widgets::Title(controls, "CHARACTER MEMORY");
  ShowCharacterMemory(controls);
  controls.Separator();
  Widgets::Title(controls, "PREVIOUS MESSAGES");
  ShowCharacterPreviousMessages(controls);
}

void DialogCharacterDebugMenu::ShowCharacterMemory(IImGuiControls& controls) {
  ShowRecords(controls, &DialogService::CharacterData::Memories, "No memories found.", "ERASE MEMORIES");
}

void DialogCharacterDebugMenu::ShowCharacterPreviousMessages(IImGuiControls& controls) {
  ShowRecords(controls, &DialogService::CharacterData::PreviousPhrases, "No previous messages found.",
              "ERASE PREVIOUS MESSAGES");
}

// `records` is a pointer to member that says which list of the character to use, so memories and
// previous messages share this code. The data is looked up again on each draw, so no pointer to it
// is kept between draws.
void DialogCharacterDebugMenu::ShowRecords(IImGuiControls& controls, Records records, std::string_view noneFound,
                                           std::string_view eraseTitle) {
  DialogService::CharacterData* data = _dialogService.TryToFindCharacterData(*Character);
  // A character without data and one with an empty list look the same. Returning here also leaves
  // out the erase button, as there is nothing to erase.
  if (!data || (data->*records).empty()) return controls.Label(noneFound);

  for (const std::string& record : data->*records) Widgets::MultilineLabel(controls, record);
  if (!controls.Button(eraseTitle)) return;
  (data->*records).clear();
  // The list is emptied in the service's own data before the commit starts, so the commit already
  // sees it empty. Nothing here waits for it to finish.
  _saveFileService.Commit().Forget();
}

DialogFeatureDebugMenu::DialogFeatureDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _stateHandler(stateHandler),
      _dialogService(context.Require<DialogService>()),
      _dialogLauncher(context.Require<DialogLauncher>()),
      _saveFileService(context.Require<SaveFileService>()),
      _characters{&_dialogService.Config().Characters.Robot->Character},
      _characterDebugMenu(context, *_characters.front()) {
  AddNew<LLMRequestDebugMenu>(context);

  const DialogStoryConversationsConfig& conversations = _dialogService.Config().Conversations;
  _conversationTypeNames.emplace_back("After battle (success)");
  _conversationTypes.push_back(&conversations.AfterBattleSuccess->ConversationType);
  // Names and conversations are added in pairs so that their indexes agree. With two tutorials the
  // entries are "After battle (success)", "#1" and "#2", and index 2 starts the second tutorial.
  for (int number = 1; const auto& tutorial : conversations.RobotTutorialConversations) {
    _conversationTypeNames.push_back(Engine::Format("Robot tutorial conversation #{0}", number++));
    _conversationTypes.push_back(&tutorial->ConversationType);
  }
}

void DialogFeatureDebugMenu::ShowContent(IImGuiControls& controls) {
  ShowAfterBattleTalk(controls);
  controls.Separator();
  Widgets::Title(controls, "DIALOGS");
  Widgets::Dropdown(controls, *this, _characterNames, &_characterIndex);
  // Repeated on each draw, after the dropdown, so that the submenu follows the selection without
  // one submenu for each character.
  _characterDebugMenu.Character = _characters[_characterIndex];
  controls.SubmenuButton(*this, _characterDebugMenu);
  controls.EmptySpace();
  Widgets::Dropdown(controls, *this, _conversationTypeNames, &_conversationTypeIndex);
  if (controls.Button("Run Dialog")) RunDialog();
}

void DialogFeatureDebugMenu::ShowAfterBattleTalk(IImGuiControls& controls) {
  constexpr int kNoBattle = -1;
  const auto tutorials = static_cast<int>(_dialogService.Config().Conversations.RobotTutorialConversations.size());
  // The slider edits the loaded save data in place. With three tutorials configured it runs from 0
  // to 3, where 3 stands for all of them.
  LabelledSlider(controls,
                 "Tutorial robot dialogs complete:", &_saveFileService.SaveData().DialogData.TutorialRobotDialogsShown,
                 0, tutorials);
  if (!controls.Button("Show 'after battle success'")) return;
  _dialogLauncher.LaunchBattleSuccessRobotConversation(_stateHandler, nullptr, kNoBattle, kNoBattle);
  HideWholeDebugMenu();
}

// Both indexes come from the dropdowns and lead into the lists filled by the constructor. The
// payload must be complete before the move, since the dialog screen takes its character and
// conversation from there.
void DialogFeatureDebugMenu::RunDialog() {
  const auto payload = std::make_shared<DialogScreenPayload>();
  payload->Character = *_characters[_characterIndex];
  payload->Conversation = *_conversationTypes[_conversationTypeIndex];
  _stateHandler.MoveToDialogScreen(payload);
  HideWholeDebugMenu();
}

void LLMRequestDebugMenu::ShowContent(IImGuiControls& controls) {
  controls.Label("Your request:");
  Widgets::TextArea(controls, &_requestMessage);
  if (controls.Button("Send Request")) SendRequest().Forget();
  controls.Separator();
  Widgets::MultilineLabel(controls, _responseMessage);
}

// The method is started without being awaited, so drawing goes on while the request runs. After
// the reply it writes to a member, so this menu must still exist by then.
Engine::Task<> LLMRequestDebugMenu::SendRequest() {
  _responseMessage = "Requesting...";
  const std::optional<std::string> reply = co_await _llmService.MakeRequestAsync(_requestMessage);
  // No reply, an empty one and one of whitespace alone all count as failure: " \n" has no other
  // character, so the search gives `npos`. A reply of "  ok" is found at index 2 and is shown
  // whole, with its leading spaces. The test for a missing reply comes first, because the search
  // needs a value.
  const bool isBlank = !reply || reply->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
  _responseMessage = isBlank ? "Request failed. Check the logs for more details." : *reply;
}

}  // namespace Feature::Debug
