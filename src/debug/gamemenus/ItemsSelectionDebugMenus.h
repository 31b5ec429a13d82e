#pragma once

#include "campaign/composer/GameplayPayloadComposer.h"
#include "debug/gamemenus/BattleOverrideDebugMenus.h"
#include "debug/gamemenus/Choices.h"

namespace Feature::Debug {

/// One fighter's gear for a launched battle. Opening it switches the override on.
class ItemsSelectionDebugMenu : public DebugSubmenu {
 public:
  std::string GetMenuTitle() const override { return _overrideItems ? "Custom Items" : "Actual Items"; }
  void ShowContent(IImGuiControls& controls) override;
  void OnShown() override { _overrideItems = true; }

  bool CustomItems() const { return _overrideItems; }
  /// The names of everything chosen.
  virtual std::string Description() const;

 protected:
  ItemsSelectionDebugMenu(AbstractContext& context, Inventory::InventoryItemOwner owner);

  /// Leaves out the choices that name no item.
  std::vector<Composer::EquippedItem> Equip(std::initializer_list<const ItemChoice*> choices) const;

  Composer::GameplayPayloadComposer& _payloadComposer;
  const Inventory::InventoryConfig& _config;
  ItemChoice _weapon;
  ItemChoice _costume;
  ItemChoice _melee;
  RarityChoice _itemsRarity;

 private:
  virtual void ShowOwnChoices(IImGuiControls& controls) = 0;

  bool _overrideItems = false;
  int _itemsLevel = 1;
};

class PlayerItemsSelectionDebugMenu final : public ItemsSelectionDebugMenu {
 public:
  explicit PlayerItemsSelectionDebugMenu(AbstractContext& context);

  std::string Description() const override;
  void OverridePlayerDescription(GameplayStatePayload& payload) const;

 private:
  void ShowOwnChoices(IImGuiControls& controls) override { _bracelet.Show(controls, *this); }

  ItemChoice _bracelet;
};

class AIModulesSelectionDebugMenu final : public DebugSubmenu {
 public:
  explicit AIModulesSelectionDebugMenu(const Inventory::InventoryConfig& config);

  void ShowContent(IImGuiControls& controls) override;
  /// The selected names, cut to fit on a button.
  std::string Title() const;

  /// In the order they were ticked.
  std::vector<const Inventory::InventoryItemData*> SelectedModules;

 private:
  std::vector<const Inventory::InventoryItemData*> _allAIModules;
};

class RobotItemsSelectionDebugMenu final : public ItemsSelectionDebugMenu {
 public:
  explicit RobotItemsSelectionDebugMenu(AbstractContext& context);

  std::string Description() const override;
  /// Applies the AI brain too.
  void OverrideRobotDescription(GameplayStatePayload& payload) const;

 private:
  void ShowOwnChoices(IImGuiControls& controls) override;

  AIModulesSelectionDebugMenu _aiModulesSelectionDebugMenu;
  AIBrainDebugMenu _aiBrainDebugMenu;
};

}  // namespace Feature::Debug
