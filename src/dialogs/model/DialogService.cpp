/*
 * Decides whether the robot can talk, makes prompt builders, and keeps what each character said
 * and learned. The records live in the save data and are found by CharacterId; reading never
 * creates one, while storing a text does when needed.
 */
#include "dialogs/model/DialogService.h"

#include <algorithm>

#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Dialogs {
namespace {

/// Adds a text that is not there yet, and forgets the oldest beyond `limit`.
void Keep(std::vector<std::string>& texts, const std::string& text, int limit) {
  // A repeated text keeps its old place and is not moved to the newest end.
  if (std::ranges::count(texts, text) > 0) return;
  texts.push_back(text);
  // With a limit of 3, a fourth text drops the first. If the limit was lowered to 2 while five
  // were saved, the next new text makes six and the oldest four go.
  if (std::ssize(texts) > limit) texts.erase(texts.begin(), texts.end() - limit);
}

}  // namespace

DialogService::DialogService(AbstractContext& context)
    : _safeFileService(context.Require<SaveFile::SaveFileService>()),
      _inventoryService(context.Require<Inventory::InventoryService>()) {}

bool DialogService::CanRobotTalk() {
  // Gathered again at each call, so the answer follows the current skill tree.
  _inventoryService.AggregateRobotSkillTreeEffects(_aggregatedEffects);
  return _aggregatedEffects.IsEnabled(Inventory::RobotSkillType::UnlockTalking);
}

DialogPromptBuilder DialogService::GetPromptBuilder(const DialogCharacterConfig& character,
                                                    const DialogConversationTypeConfig& conversation) const {
  // _config must be set before this is called.
  return {*this, _config->Story, _config->GeneralConversationConfig->Config, character, conversation};
}

// The pointer leads into the saved list itself, so writes through it change the save data. Do not
// hold it across GetCharacterData, which may add to that list.
DialogService::CharacterData* DialogService::TryToFindCharacterData(const DialogCharacterConfig& character) const {
  auto& characters = _safeFileService.SaveData().DialogData.Characters;
  const auto found = std::ranges::find(characters, character.CharacterId, &CharacterData::CharacterId);
  return found == characters.end() ? nullptr : &*found;
}

DialogService::CharacterData& DialogService::GetCharacterData(const DialogCharacterConfig& character) {
  if (CharacterData* data = TryToFindCharacterData(character)) return *data;
  return _safeFileService.SaveData().DialogData.Characters.emplace_back(
      CharacterData{.CharacterId = character.CharacterId});
}

void DialogService::OnCharacterAskedSomething(const DialogCharacterConfig& character, const std::string& message) {
  // Comes before GetCharacterData, so a character that stores no phrases gets no empty record from
  // here.
  if (character.MaxPreviousPhrasesRecords <= 0) return;
  Keep(GetCharacterData(character).PreviousPhrases, message, character.MaxPreviousPhrasesRecords);
}

void DialogService::AddToCharacterMemory(const DialogCharacterConfig& character, const std::string& memoryMessage) {
  if (character.MaxMemoryRecords <= 0) return;
  Keep(GetCharacterData(character).Memories, memoryMessage, character.MaxMemoryRecords);
}

}  // namespace Feature::Dialogs
