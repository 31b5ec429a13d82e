/*
 * Shows one type of gear as a card: the equipped item with its level, or the type's icon when
 * nothing is equipped. GetItemInfo first asks the inventory what decides between these, and Init
 * then sets the button, the marks and the card to match.
 */
#include "workshop/gear/ItemSlot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace Feature::InventoryScreen::UI {

void ItemSlot::Init(Inventory::InventoryService& inventory, const Inventory::InventoryConfigService& config) {
  const ItemInfo info = GetItemInfo(inventory);
  _button->SetInteractable(info.HasAtLeastOneItem);
  // The mark for something new wins: with both an upgrade at hand and a new item, the arguments
  // are false and true.
  _attentionMarks->UpdateAttentionMarks(info.CanUpgradeSomething && !info.HasSomethingNew, info.HasSomethingNew);
  _stateActivator->SetCurrentStateId(info.EquippedItem ? "ItemEquipped" : "NoItem");

  // Stays empty when nothing is equipped, which clears a level shown earlier.
  std::string level;
  if (info.EquippedItem) {
    // The level is looked up by type, not by item, so equipping another item of the type keeps it.
    level = Engine::Format("LV. {0}", inventory.GetUpgradeData(_itemCategory, _itemOwner).Level);
    ItemCardBase::Init(config, *info.EquippedItem);
  } else if (const auto* type = config.FindItemTypeData(_itemCategory, _itemOwner)) {
    _emptySlotIcon->SetSprite(type->MainIcon);
  }
  if (_levelText) _levelText->SetText(level);
}

ItemSlot::ItemInfo ItemSlot::GetItemInfo(Inventory::InventoryService& inventory) const {
  // Also guards the summary below, which is asked for only when the type has items.
  const bool hasItems = inventory.HasItemsOfType(_itemCategory, _itemOwner);
  return {.EquippedItem = inventory.FindEquippedItem(_itemCategory, _itemOwner),
          .CanUpgradeSomething = hasItems && inventory.GetItemTypeSummary(_itemCategory, _itemOwner).CanUpgrade(),
          .HasSomethingNew = inventory.HasNewItems(std::array{ItemType()}),
          .HasAtLeastOneItem = hasItems};
}

void ItemSlot::Describe(Engine::Fields& fields) {
  ItemCardBase::Describe(fields);
  fields("_button", _button).Required();
  fields("_stateActivator", _stateActivator).Required();
  fields("_attentionMarks", _attentionMarks).Required();
  fields("_emptySlotIcon", _emptySlotIcon).Required();
  fields("_levelText", _levelText);
  fields("_itemOwner", _itemOwner);
  fields("_itemCategory", _itemCategory);
}

void ItemSlot::OnCreate() {
  ItemCardBase::OnCreate();
  // Subscribed here and not in Init, which runs at each refresh and would add a handler every
  // time.
  _button->OnClick.Subscribe(this, [this] { OnClicked.Raise(*this); });
}

}  // namespace Feature::InventoryScreen::UI
