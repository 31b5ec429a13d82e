#pragma once

#include "workshop/details/DetailsScreenBase.h"
#include "workshop/details/ItemDetailsScreenPanel.h"

namespace Feature::InventoryScreen::UI {

/// The view in which the player equips and upgrades one type of gear.
class ItemDetailsScreen final : public DetailsScreenBase {
 public:
  void Init(AbstractContext& context);
  void UpdateVisualState(Inventory::InventoryItemCategory itemCategory, Inventory::InventoryItemOwner itemOwner);
  void UpdateRightPanel() override { _rightPanel->Show(SelectedItem()); }
  void OnEquipPressed();
  /// The level belongs to the type, so every item of the list gains it.
  void OnUpgradePressed();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Template<ItemCardToEquip> _itemCardTemplateHuman;
  Engine::Template<ItemCardToEquip> _itemCardTemplateRobot;
  Engine::Ref<ItemDetailsScreenPanel> _rightPanel;
  Engine::Ref<Engine::Text> _itemTypeText;
  Engine::Ref<Engine::FeedbackPlayer> _itemEquippedSound;
};

}  // namespace Feature::InventoryScreen::UI
