/*
 * Ties the members of the inventory's assets to named fields and checks some of their values.
 * InventoryConfig is the root: it requires the other assets and holds the catalogue of items. Each
 * nested type describes itself, so a new member must be added to its own type's Describe to take
 * part. Two questions are also answered from the data: the highest level that upgrades can reach,
 * and which item has a given ID.
 */
#include "workshop/inventory/InventoryConfig.h"

#include <algorithm>
#include <set>

#include "engine/assets/ListRules.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"

namespace Feature::Inventory {

void InventoryPowerData::Describe(Engine::Fields& fields) {
  fields("Initial", Initial);
  fields("ItemBase", ItemBase);
  fields("ItemPerLevel", ItemPerLevel);
  fields("ItemPercentsPerRarity", ItemPercentsPerRarity);
}

void InventoryCommonData::Describe(Engine::Fields& fields) {
  fields("HumanPower", HumanPower);
  fields("RobotPower", RobotPower);
}

void InventoryCommonConfig::Describe(Engine::Fields& fields) { fields("Data", Data); }

void InventoryRarityColors::Describe(Engine::Fields& fields) {
  fields("Main", Main);
  fields("Glow", Glow);
  fields("Details", Details);
  fields("GradientTop", GradientTop);
  fields("GradientBottom", GradientBottom);
}

void InventoryRarityDescription::Describe(Engine::Fields& fields) {
  fields("Rarity", Rarity);
  fields("Colors", Colors);
  fields("Title", Title);
  fields("ItemsToFuse", ItemsToFuse);
  // A group of 0 or fewer items makes no sense to fuse, so such a value is reported here.
  fields.Check(ItemsToFuse > 0, "ItemsToFuse must be above 0");
}

void InventoryRarityEffectDescription::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("DescriptionFormat", DescriptionFormat);
}

void InventoryRarityData::Describe(Engine::Fields& fields) {
  fields("Rarities", Rarities);
  fields("RarityEffects", RarityEffects);
}

void InventoryRarityConfig::Describe(Engine::Fields& fields) { fields("InventoryRarityData", InventoryRarityData); }

void InventoryItemTypeEntry::Describe(Engine::Fields& fields) {
  fields("ItemCategory", ItemCategory);
  fields("Owner", Owner);
  fields("MainIcon", MainIcon);
  fields("Title", Title);
}

void InventoryItemTypeData::Describe(Engine::Fields& fields) { fields("ItemTypes", ItemTypes); }

void InventoryItemTypeConfig::Describe(Engine::Fields& fields) {
  fields("InventoryItemTypeData", InventoryItemTypeData);
}

void InventoryUpgradesConfig::Describe(Engine::Fields& fields) {
  fields("BlueprintUpgradeCosts", BlueprintUpgradeCosts);
  fields("MoneyUpgradeCosts", MoneyUpgradeCosts);
}

int InventoryUpgradesConfig::MaxUpgradeLevel() const {
  // Each upgrade needs a price in both lists, so the shorter one sets the limit, and level 1
  // itself needs no price. With 10 blueprint costs and 8 money costs the result is 9; with an
  // empty list it is 1.
  return static_cast<int>(std::min(BlueprintUpgradeCosts.size(), MoneyUpgradeCosts.size())) + 1;
}

void InventoryAbilityDescription::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("Icon", Icon);
}

void InventoryAbilitiesData::Describe(Engine::Fields& fields) { fields("Abilities", Abilities); }

void InventoryAbilitiesConfig::Describe(Engine::Fields& fields) {
  fields("InventoryAbilitiesData", InventoryAbilitiesData);
}

void InventoryConfig::Describe(Engine::Fields& fields) {
  fields("Common", Common).Required();
  fields("Rarities", Rarities).Required();
  fields("ItemTypes", ItemTypes).Required();
  fields("Upgrades", Upgrades).Required();
  fields("Abilities", Abilities).Required();
  fields("RobotSkillTree", RobotSkillTree).Required();
  fields("InitialInventoryContent", InitialInventoryContent);
  fields("Items", Items);
  // Comparing the entries with each other is left to validation; otherwise the work ends here.
  if (!fields.IsValidating()) return;

  Engine::RefuseEmptyEntries(fields, "Items", Items);
  // Holds views into the items' own strings, which Items keeps alive throughout. That is why the
  // ID below is taken by reference: a view of a local copy would dangle.
  std::set<std::string_view> ids;
  for (const auto& item : Items) {
    // An empty entry has no ID to compare.
    if (!item) continue;
    const std::string& id = item->InventoryItemData.ID;
    // The insertion reports false for an ID already seen: with the IDs A, B and A, the third item
    // fails the check.
    fields.Check(ids.insert(id).second, Engine::Format("two items have the ID \"{0}\"", id));
  }
}

const InventoryItemConfig* InventoryConfig::FindItem(std::string_view id) const {
  const auto item = std::ranges::find_if(Items, [id](const auto& entry) { return entry->InventoryItemData.ID == id; });
  // The pointer is only borrowed: the catalogue still owns the item.
  return item == Items.end() ? nullptr : item->get();
}

}  // namespace Feature::Inventory
