/*
 * Ties the members of the reward structures to their field names in the assets, and builds the
 * reward lists meant for display. An overview is filled through the append functions, which keep
 * one entry per item and per blueprint type, and is then put in order by `Sort`, since appending
 * leaves entries in order of arrival.
 */
#include "workshop/inventory/InventoryContent.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"

namespace Feature::Inventory {

void InventoryContentItem::Describe(Engine::Fields& fields) {
  // `Sort` and `InventoryService::AddContent` dereference `Item` without a null check, so an entry
  // has to name one.
  fields("Item", Item).Required();
  fields("Rarity", Rarity);
}

void InventoryContentBlueprints::Describe(Engine::Fields& fields) {
  fields("Category", Category);
  fields("Owner", Owner);
  fields("Value", Value);
}

void InventoryContent::Describe(Engine::Fields& fields) {
  fields("Money", Money);
  fields("IntelligencePoints", IntelligencePoints);
  fields("Items", Items);
  fields("Blueprints", Blueprints);
}

namespace InventoryRewardsOverviewExtensions {

void AppendItem(InventoryRewardsOverview& overview, const InventoryContentItem& newItem) {
  // Items are the same when they point to the same asset; their IDs are not compared here.
  const auto listed = std::ranges::find(overview.Items, newItem.Item, &InventoryContentItem::Item);
  if (listed == overview.Items.end()) {
    overview.Items.push_back(newItem);
  } else {
    listed->Rarity = std::max(listed->Rarity, newItem.Rarity);
  }
}

void AppendBlueprints(InventoryRewardsOverview& overview, const InventoryContentBlueprints& newBlueprints) {
  // Amounts are not added up. If 5 blueprints of a type are listed and 10 more of it arrive, the
  // entry still says 5.
  if (std::ranges::count(overview.Blueprints, newBlueprints.Type(), &InventoryContentBlueprints::Type) == 0) {
    overview.Blueprints.push_back(newBlueprints);
  }
}

void Sort(InventoryRewardsOverview& overview) {
  std::ranges::sort(overview.Items, [](const InventoryContentItem& a, const InventoryContentItem& b) {
    // The ID settles the order within a rarity, since this sort does not keep equal elements in
    // their earlier order.
    return a.Rarity != b.Rarity ? a.Rarity > b.Rarity : a.Item->InventoryItemData.ID < b.Item->InventoryItemData.ID;
  });
  std::ranges::sort(overview.Blueprints, {}, [](const InventoryContentBlueprints& blueprints) {
    return std::pair(blueprints.Owner, blueprints.Category);
  });
}

}  // namespace InventoryRewardsOverviewExtensions

}  // namespace Feature::Inventory
