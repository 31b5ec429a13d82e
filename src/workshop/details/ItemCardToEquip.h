/*
 * A list card that remembers the item it shows, so whoever handles its click can read that item
 * back from the card.
 */
#pragma once

#include "engine/ui/Button.h"
#include "workshop/widgets/ItemCardBase.h"

namespace Feature::InventoryScreen::UI {

/// An item in the list of a details popup.
class ItemCardToEquip : public ItemCardBase {
 public:
  // Carries the clicked card, so one handler can serve a whole list.
  Engine::Event<ItemCardToEquip&> OnClicked;

  // Keeps only the address, so the service must outlive the card.
  void Init(const Inventory::InventoryConfigService& configService) { _configService = &configService; }
  void UpdateVisualState(std::shared_ptr<SaveFile::Inventory::InventoryItem> item);
  void SetSelected(bool isSelected);
  const std::shared_ptr<SaveFile::Inventory::InventoryItem>& DisplayedItem() const { return _displayedItem; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::SceneObject> _equippedBadge;
  /// May be missing.
  Engine::Ref<Engine::SceneObject> _selectedBorder;
  Engine::Ref<Engine::SceneObject> _newItemBadge;
  Engine::Ref<Engine::Button> _button;
  // Null until the first UpdateVisualState. Sharing ownership keeps the item alive while the card
  // shows it.
  std::shared_ptr<SaveFile::Inventory::InventoryItem> _displayedItem;
  const Inventory::InventoryConfigService* _configService = nullptr;
};

}  // namespace Feature::InventoryScreen::UI
