#pragma once

#include <memory>
#include <vector>

#include "workshop/inventory/InventoryItemConfig.h"

namespace Feature::Inventory {

struct InventoryContentItem {
  void Describe(Engine::Fields& fields);

  std::shared_ptr<InventoryItemConfig> Item;
  InventoryItemRarity Rarity = InventoryItemRarity::Common;
};

struct InventoryContentBlueprints {
  void Describe(Engine::Fields& fields);

  InventoryItemType Type() const { return {Category, Owner}; }

  InventoryItemCategory Category = InventoryItemCategory::Costume;
  InventoryItemOwner Owner = InventoryItemOwner::Human;
  int Value = 0;
};

/// What one grant gives.
struct InventoryContent {
  void Describe(Engine::Fields& fields);

  int Money = 0;
  int IntelligencePoints = 0;
  std::vector<InventoryContentItem> Items;
  std::vector<InventoryContentBlueprints> Blueprints;
};

/// What a mission or a chapter can give, for display.
struct InventoryRewardsOverview {
  bool Money = false;
  bool IntelligencePoints = false;
  bool RandomBlueprints = false;
  bool RandomHumanItems = false;
  bool RandomRobotItems = false;
  bool RandomAiModules = false;
  std::vector<InventoryContentItem> Items;
  std::vector<InventoryContentBlueprints> Blueprints;
};

namespace InventoryRewardsOverviewExtensions {

/// An item that is already listed keeps its one entry, at the higher rarity.
void AppendItem(InventoryRewardsOverview& overview, const InventoryContentItem& newItem);
/// A type that is already listed is left as it is.
void AppendBlueprints(InventoryRewardsOverview& overview, const InventoryContentBlueprints& newBlueprints);
/// Items from the rarest down, then by ID; blueprints by owner, then by category.
void Sort(InventoryRewardsOverview& overview);

}  // namespace InventoryRewardsOverviewExtensions

}  // namespace Feature::Inventory
