#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "debug/gamemenus/GameDebugMenu.h"
#include "workshop/inventory/InventoryConfigService.h"

namespace Feature::Debug {

std::vector<std::string> ChapterTitles(const Missions::CampaignConfig& campaign);

/// Black for a rarity without a description.
Engine::Color RarityColor(const Inventory::InventoryConfigService& configService,
                          Inventory::InventoryItemRarity rarity);

/// A dropdown of the configured rarities, in the colour of the chosen one.
class RarityChoice {
 public:
  explicit RarityChoice(const Inventory::InventoryConfig& config);

  void Show(IImGuiControls& controls, DebugSubmenu& submenu);
  Inventory::InventoryItemRarity Rarity() const { return _rarityDescriptions.at(_raritySelectedIndex).Rarity; }

 private:
  const std::vector<Inventory::InventoryRarityDescription>& _rarityDescriptions;
  std::vector<std::string> _raritiesNames;
  int _raritySelectedIndex = 0;
};

/// A dropdown of the configured items of one type, and a last entry that stands for none.
class ItemChoice {
 public:
  ItemChoice(const Inventory::InventoryConfig& config, Inventory::InventoryItemType type, std::string noItemName);

  /// Answers whether the choice has changed.
  bool Show(IImGuiControls& controls, DebugSubmenu& submenu) {
    return Widgets::Dropdown(controls, submenu, _names, &_selectedIndex);
  }
  const std::string& Name() const { return _names[_selectedIndex]; }
  /// Null for the last entry.
  const Inventory::InventoryItemData* Item() const { return _items[_selectedIndex]; }

 private:
  std::vector<const Inventory::InventoryItemData*> _items;
  std::vector<std::string> _names;
  int _selectedIndex = 0;
};

}  // namespace Feature::Debug
