/*
 * Declares the card for one pair of category and owner, which is the key for its inventory
 * queries. ItemSlotsScreen finds these cards among its children, refreshes them through Init and
 * passes on their clicks.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIAttentionMarks.h"
#include "framework/ui/UIStateActivator.h"
#include "workshop/inventory/InventoryService.h"
#include "workshop/widgets/ItemCardBase.h"

namespace Feature::InventoryScreen::UI {

/// What is equipped of one type of gear.
class ItemSlot final : public ItemCardBase {
 public:
  struct ItemInfo {
    // Null when nothing is equipped, even if the type has items.
    std::shared_ptr<Inventory::InventoryItem> EquippedItem;
    // False whenever the type has no items.
    bool CanUpgradeSomething = false;
    bool HasSomethingNew = false;
    bool HasAtLeastOneItem = false;
  };

  // Carries the slot itself, so that one handler can serve every slot.
  Engine::Event<ItemSlot&> OnClicked;

  Inventory::InventoryItemOwner ItemOwner() const { return _itemOwner; }
  Inventory::InventoryItemCategory ItemCategory() const { return _itemCategory; }
  Inventory::InventoryItemType ItemType() const { return {_itemCategory, _itemOwner}; }

  void Init(Inventory::InventoryService& inventory, const Inventory::InventoryConfigService& config);
  ItemInfo GetItemInfo(Inventory::InventoryService& inventory) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<::Common::UI::UIStateActivator> _stateActivator;
  Engine::Ref<::Common::UI::UIAttentionMarks> _attentionMarks;
  Engine::Ref<Engine::Image> _emptySlotIcon;
  /// May be missing.
  Engine::Ref<Engine::Text> _levelText;
  // Owner and category must be set before ItemSlotsScreen::OnCreate, which copies the type into
  // its own list.
  Inventory::InventoryItemOwner _itemOwner = Inventory::InventoryItemOwner::Human;
  Inventory::InventoryItemCategory _itemCategory = Inventory::InventoryItemCategory::Costume;
};

}  // namespace Feature::InventoryScreen::UI
