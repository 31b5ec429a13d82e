#include "shell/savefile/InventoryData.h"

#include "engine/assets/Fields.h"

namespace Feature::SaveFile::Inventory {

// A record of a list is known by its key, which is required: a stored one without a usable key is left out.

void InventoryItem::Describe(Engine::Fields& fields) {
  fields("ItemId", ItemId).Required();
  fields("Rarity", Rarity);
  fields("Equipped", Equipped);
  fields("IsNew", IsNew);
}

void InventoryItemTypeUpgrades::Describe(Engine::Fields& fields) {
  fields("ItemCategory", ItemCategory).Required();
  fields("Owner", Owner).Required();
  fields("Blueprints", Blueprints);
  fields("Level", Level);
}

void InventoryRobotSkillsUnlocked::Describe(Engine::Fields& fields) {
  fields("SkillTreeId", SkillTreeId).Required();
  fields("SkillsUnlocked", SkillsUnlocked);
}

void InventoryData::Describe(Engine::Fields& fields) {
  fields("Money", Money);
  fields("IntelligencePoints", IntelligencePoints);
  fields("InitialResourcesGiven", InitialResourcesGiven);
  fields("GearFusingUnlocked", GearFusingUnlocked);
  fields("AiModuleFusingUnlocked", AiModuleFusingUnlocked);
  fields("AiModuleSlotsUnlockedShown", AiModuleSlotsUnlockedShown);
  fields("Items", Items);
  fields("Upgrades", Upgrades);
  fields("RobotSkills", RobotSkills);
}

}  // namespace Feature::SaveFile::Inventory
