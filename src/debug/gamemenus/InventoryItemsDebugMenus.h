/*
 * Declares two pages over the same inventory data: one handles single items through lists rebuilt
 * while drawing, the other changes the inventory in bulk. Each has its own rarity choice, so a
 * selection on one does not affect the other.
 */
#pragma once

#include "debug/gamemenus/Choices.h"
#include "debug/gamemenus/InventoryDebugMenu.h"

namespace Feature::Debug {

/// Adds, marks and deletes single items.
class InventoryItemsDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit InventoryItemsDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Items"; }
  void ShowContent(IImGuiControls& controls) override;

  void AddNewItem();

 private:
  using Item = SaveFile::Inventory::InventoryItem;

  void ShowNewItem(IImGuiControls& controls);
  void ShowExistingItems(IImGuiControls& controls);
  void ShowSelectedItem(IImGuiControls& controls);
  void ListExistingItems();
  /// An item that the catalogue does not know goes by its id.
  const std::string& NameOf(const Item& item);

  RarityChoice _rarity;
  // Points into the config's items; sorted once in the constructor and parallel to the names
  // below.
  std::vector<const Inventory::InventoryItemData*> _newItems;
  std::vector<std::string> _newItemNames;
  int _newItemSelectedIndex = 0;
  // A sorted copy of the inventory's pointers, parallel to the names below. It shares the items,
  // so edits reach the inventory, but deleting has to be done in the inventory itself.
  std::vector<std::shared_ptr<Item>> _existingItemsBuffer;
  std::vector<std::string> _existingItemNamesBuffer;
  int _existingItemSelectedIndex = 0;
  std::map<std::pair<std::string, Inventory::InventoryItemRarity>, std::string> _itemNamingCache;
};

/// Grants or upgrades everything at once.
class InventoryShortcutsDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit InventoryShortcutsDebugMenu(AbstractContext& context)
      : InventoryEditorDebugMenu(context), _rarity(_configService.Config()) {}

  std::string GetMenuTitle() const override { return "Items Shortcuts"; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  void UnlockAllItems();
  void UpgradeAllItems();

  RarityChoice _rarity;
  int _upgradeLevel = 1;
};

}  // namespace Feature::Debug
