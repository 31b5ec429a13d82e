#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/savefile/InventoryItemKinds.h"

namespace Engine {
class Fields;
}

namespace Feature::SaveFile::Inventory {

using Feature::Inventory::InventoryItemCategory;
using Feature::Inventory::InventoryItemOwner;
using Feature::Inventory::InventoryItemRarity;

/// One owned item. Several may be alike, so each is known by its shared pointer.
struct InventoryItem {
  void Describe(Engine::Fields& fields);

  std::string ItemId;
  InventoryItemRarity Rarity = InventoryItemRarity::Common;
  bool Equipped = false;
  bool IsNew = false;
};

/// The level and the blueprints that all items of one type share.
struct InventoryItemTypeUpgrades {
  void Describe(Engine::Fields& fields);

  InventoryItemCategory ItemCategory = InventoryItemCategory::Costume;
  InventoryItemOwner Owner = InventoryItemOwner::Human;
  int Blueprints = 0;
  int Level = 1;
};

/// How many nodes of one row of the skill tree are bought, counted from the left.
struct InventoryRobotSkillsUnlocked {
  void Describe(Engine::Fields& fields);

  std::string SkillTreeId;
  int SkillsUnlocked = 0;
};

/// Everything the player owns. No entry of a list is ever null.
struct InventoryData {
  void Describe(Engine::Fields& fields);

  int Money = 0;
  int IntelligencePoints = 0;
  bool InitialResourcesGiven = false;
  bool GearFusingUnlocked = false;
  bool AiModuleFusingUnlocked = false;
  int AiModuleSlotsUnlockedShown = 1;
  /// In the order they were gained.
  std::vector<std::shared_ptr<InventoryItem>> Items;
  std::vector<std::shared_ptr<InventoryItemTypeUpgrades>> Upgrades;
  std::vector<std::shared_ptr<InventoryRobotSkillsUnlocked>> RobotSkills;
};

}  // namespace Feature::SaveFile::Inventory
