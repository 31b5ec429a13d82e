#pragma once

#include "debug/gamemenus/GameDebugMenu.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Debug {

/// A page that edits the saved inventory in place, past the rules.
class InventoryEditorDebugMenu : public DebugSubmenu {
 protected:
  explicit InventoryEditorDebugMenu(AbstractContext& context);

  Inventory::InventoryData& Data() const { return _inventoryService.GetInventoryData(); }

  const Inventory::InventoryConfigService& _configService;
  Inventory::InventoryService& _inventoryService;
};

/// The currencies, above the other editors. Closing it commits the edits and redraws the open screens.
class InventoryDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit InventoryDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Inventory"; }
  void ShowContent(IImGuiControls& controls) override;
  void OnHidden() override;

  /// The next start of the game grants the initial content again.
  void ResetInventory();

 private:
  void RedrawOpenScreens() const;
  void RedrawItemDetails() const;

  SaveFile::SaveFileService& _saveFileService;
};

class InventoryBlueprintsDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit InventoryBlueprintsDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Blueprints & Upgrades"; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  int _itemTypeSelectedIndex = 0;
  std::vector<std::string> _itemTypesNamesBuffer;
};

}  // namespace Feature::Debug
