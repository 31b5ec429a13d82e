/*
 * Declares the service through which a conversation reaches its configuration, its prompt builder
 * and what a character remembers. The dialog screen takes a builder from it before each request to
 * the chat service, reports the questions asked and the memories worth keeping, and looks up
 * earlier phrases when it picks an offline conversation. Init has to come before Config.
 */
#pragma once

#include <memory>
#include <string>

#include "dialogs/model/DialogConfig.h"
#include "dialogs/model/DialogPromptBuilder.h"
#include "workshop/inventory/AggregatedRobotSkillTreeEffects.h"

namespace Feature::Inventory {
class InventoryService;
}
namespace Feature::SaveFile {
class SaveFileService;
namespace GameProgress {
struct CharacterData;
}
}  // namespace Feature::SaveFile

namespace Feature::Dialogs {

/// Keeps the talk's configuration, and each character's memory in the save record. It never commits the save file.
class DialogService {
 public:
  using CharacterData = SaveFile::GameProgress::CharacterData;

  explicit DialogService(AbstractContext& context);

  // Shares ownership of the configuration, which is null until this call.
  void Init(std::shared_ptr<DialogFeatureConfigScriptable> config) { _config = std::move(config); }
  // Dereferences the pointer unchecked, so Init must have supplied a configuration that is not
  // null.
  const DialogFeatureConfigScriptable& Config() const { return *_config; }

  bool CanRobotTalk();
  DialogPromptBuilder GetPromptBuilder(const DialogCharacterConfig& character,
                                       const DialogConversationTypeConfig& conversation) const;

  // Null when the character has no record, so callers check the result before reading it.
  CharacterData* TryToFindCharacterData(const DialogCharacterConfig& character) const;
  /// Makes the record when there is none.
  CharacterData& GetCharacterData(const DialogCharacterConfig& character);
  void OnCharacterAskedSomething(const DialogCharacterConfig& character, const std::string& message);
  void AddToCharacterMemory(const DialogCharacterConfig& character, const std::string& memoryMessage);

 private:
  SaveFile::SaveFileService& _safeFileService;
  Inventory::InventoryService& _inventoryService;
  Inventory::AggregatedRobotSkillTreeEffects _aggregatedEffects;
  std::shared_ptr<DialogFeatureConfigScriptable> _config;
};

}  // namespace Feature::Dialogs
