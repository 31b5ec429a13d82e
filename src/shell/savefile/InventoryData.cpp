#include "shell/savefile/InventoryData.h"

#include "engine/assets/Fields.h"

namespace Feature::SaveFile::Inventory {

void InventoryItem::Describe(Engine::Fields& fields) {
  fields("ItemId", ItemId);
  fields("Rarity", Rarity);
  fields("Equipped", Equipped);
  fields("IsNew", IsNew);
}

void InventoryItemTypeUpgrades::Describe(Engine::Fields& fields) {
  fields("ItemCategory", ItemCategory);
  fields("Owner", Owner);
  fields("Blueprints", Blueprints);
  fields("Level", Level);
}

void InventoryRobotSkillsUnlocked::Describe(Engine::Fields& fields) {
  fields("SkillTreeId", SkillTreeId);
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
