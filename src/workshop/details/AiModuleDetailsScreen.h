#pragma once

#include "framework/ui/UIStateActivator.h"
#include "workshop/details/DetailsPanelBase.h"
#include "workshop/details/DetailsScreenBase.h"

namespace Feature::AiModules {

class AiModuleCardToEquip final : public InventoryScreen::UI::ItemCardToEquip {};

/// The selected module, with the button that equips it or the one that unequips it.
class AiModuleDetailsScreenPanel final : public InventoryScreen::UI::DetailsPanelBase {
 public:
  Engine::Event<> OnUnequipPressed;

  void Show(const std::shared_ptr<Inventory::InventoryItem>& item);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<InventoryScreen::UI::ItemIconStatic> _selectedItemIcon;
  Engine::Ref<Engine::Button> _unequipButton;
  std::vector<Engine::Ref<Common::UI::UIStateActivator>> _robotButtons;
};

/// The view in which the player picks the module for one slot.
class AiModuleDetailsScreen final : public InventoryScreen::UI::DetailsScreenBase {
 public:
  void Init(AbstractContext& context);
  /// The module in the slot that the popup is for; null while that is empty.
  const std::shared_ptr<Inventory::InventoryItem>& CurrentlyEquippedItem() const { return _currentlyEquippedItem; }
  void SetCurrentlyEquippedItem(std::shared_ptr<Inventory::InventoryItem> item);
  int GetMaxAllowedEquippedItems() const;

  void UpdateVisualState();
  void UpdateRightPanel() override { _rightPanel->Show(SelectedItem()); }
  void OnEquipPressed();
  void OnUnequipPressed();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  /// Leaves a slot free, and no other copy of the module equipped.
  void MakeRoomFor(const Inventory::InventoryItemData& module);

  Engine::Ref<AiModuleDetailsScreenPanel> _rightPanel;
  Engine::Template<AiModuleCardToEquip> _aiModuleCardTemplate;
  Engine::Ref<Engine::FeedbackPlayer> _moduleEquippedSound;
  std::shared_ptr<Inventory::InventoryItem> _currentlyEquippedItem;
};

}  // namespace Feature::AiModules
