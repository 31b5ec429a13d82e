/*
 * Declares the service that composes battle payloads, and the small record that describes an item
 * to it. Callers ask for the next mission, for one by its indexes, or for one already chosen, and
 * these paths meet in one method for each campaign. The fighter descriptions can also be had
 * alone, from the equipped gear or from a given list. `Config()` throws until `Initialize` has
 * finished, so the methods that read it must wait.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/flow/GameplayStatePayload.h"
#include "campaign/ConfiguredService.h"
#include "campaign/composer/GameplayPayloadComposerConfig.h"
#include "shell/savefile/InventoryItemKinds.h"

namespace Feature::Inventory {
class InventoryService;
}

namespace Feature::Missions {
class MissionsManager;
struct ChosenMissionInfo;
}  // namespace Feature::Missions

namespace Feature::Composer {

using Gameplay::Configs::CharacterDescription;
using Gameplay::Configs::GameplayStatePayload;

class GameplayItemsResolver;

// What has to be known of an item to resolve it. It is a plain copy, so a caller can make one up
// for gear that is not worn.
struct EquippedItem {
  std::string ItemId;
  int Level = 1;
  Inventory::InventoryItemRarity Rarity = Inventory::InventoryItemRarity::Common;
};

/// Builds a battle's payload from the mission, the equipped gear and the robot's skills. The caller adds its own
/// completion handler.
class GameplayPayloadComposer final : public ConfiguredService<GameplayPayloadComposerConfig> {
 public:
  using Payload = std::shared_ptr<GameplayStatePayload>;

  static constexpr Engine::AssetKey<GameplayPayloadComposerConfig> ConfigKey{"GameplayDefaults"};

  explicit GameplayPayloadComposer(AbstractContext& context);

  Payload NextMainCampaignMissionPayload();
  Payload GetMainCampaignMissionPayload(int chapterIndex, int missionIndex);
  // The other two overloads end here once the mission is chosen.
  Payload GetMainCampaignMissionPayload(const Missions::ChosenMissionInfo& mission);
  /// In the tower the robot fights alone.
  Payload NextRadiationZoneMissionPayload();
  Payload GetRadiationZoneMissionPayload(int chapterIndex, int missionIndex);
  Payload GetRadiationZoneMissionPayload(const Missions::ChosenMissionInfo& mission);
  /// In the tutorial the human does.
  Payload TutorialMissionPayload();

  CharacterDescription MainCharacterDescription();
  // Takes the items as given and does not look at the inventory. The view is read during the call
  // and not kept.
  CharacterDescription MainCharacterDescription(std::span<const EquippedItem> items);
  CharacterDescription CompanionDescription();
  CharacterDescription CompanionDescription(std::span<const EquippedItem> items);

  std::vector<EquippedItem> EquippedItems(Inventory::InventoryItemOwner owner);
  // Meant to run once on a fresh description: a second run would add the bonus health again.
  void ApplyItemEffects(CharacterDescription& description, std::span<const EquippedItem> items);
  // Does nothing if the payload has no companion.
  void ApplyCompanionSkillTreeEffects(GameplayStatePayload& payload) const;

  // Refers into the loaded configuration, so it is valid as long as this service is.
  const Gameplay::Configs::CharacterMovementConfig& DefaultMainCharacterMovement() const {
    return Config().MainCharacter.MovementConfig;
  }
  float MainCharacterHandRotationSpeed() const { return Config().MainCharacter.AimingConfig.HandRotationSpeed; }

 private:
  CharacterDescription Equip(const FighterDefaults& fighter, std::span<const EquippedItem> items);

  const Missions::MissionsManager& _missionsManager;
  GameplayItemsResolver& _itemsResolver;
  Inventory::InventoryService& _inventoryService;
};

}  // namespace Feature::Composer
