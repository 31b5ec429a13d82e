/*
 * Fills one card from an inventory item, switches its badges to match, and passes the button's
 * click on as an event. Init must come before UpdateVisualState, which dereferences the config
 * service.
 */
#include "workshop/details/ItemCardToEquip.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::InventoryScreen::UI {

void ItemCardToEquip::UpdateVisualState(std::shared_ptr<SaveFile::Inventory::InventoryItem> item) {
  _displayedItem = std::move(item);
  _equippedBadge->SetActive(_displayedItem->Equipped);
  _newItemBadge->SetActive(_displayedItem->IsNew);
  ItemCardBase::Init(*_configService, *_displayedItem);
}

void ItemCardToEquip::SetSelected(bool isSelected) {
  // Describe leaves the border optional, so a card without one simply shows no selection.
  if (_selectedBorder) _selectedBorder->SetActive(isSelected);
}

void ItemCardToEquip::Describe(Engine::Fields& fields) {
  ItemCardBase::Describe(fields);
  fields("_equippedBadge", _equippedBadge).Required();
  fields("_selectedBorder", _selectedBorder);
  fields("_newItemBadge", _newItemBadge).Required();
  fields("_button", _button).Required();
}

void ItemCardToEquip::OnCreate() {
  ItemCardBase::OnCreate();
  _button->OnClick.Subscribe(this, [this] { OnClicked.Raise(*this); });
  // A new card starts out unselected, whatever its border showed in the template.
  SetSelected(false);
}

}  // namespace Feature::InventoryScreen::UI
