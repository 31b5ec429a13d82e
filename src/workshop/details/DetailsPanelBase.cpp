/*
 * Fills the part of a details panel that is common to all items and passes on clicks on the equip
 * button. Init has to come before ShowBasics, which hands the configuration to the rarity widgets.
 */
#include "workshop/details/DetailsPanelBase.h"

#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::InventoryScreen::UI {

void DetailsPanelBase::Init(AbstractContext& context) {
  _configService = &context.Require<Inventory::InventoryConfigService>();
}

void DetailsPanelBase::ShowBasics(const SaveFile::Inventory::InventoryItem& item,
                                  const Inventory::InventoryItemData& itemData) {
  // Hidden for an equipped item; the AI module panel shows its unequip button in just that case.
  _equipButton->GetSceneObject().SetActive(!item.Equipped);
  _itemNameText->SetText(itemData.ItemName);
  _rarityEffectsBlock->Init(*_configService, item, itemData);
  _rarityTitlePlate->Init(*_configService, item.Rarity);
}

void DetailsPanelBase::Describe(Engine::Fields& fields) {
  fields("_rarityTitlePlate", _rarityTitlePlate).Required();
  fields("_rarityEffectsBlock", _rarityEffectsBlock).Required();
  fields("_itemNameText", _itemNameText).Required();
  fields("_equipButton", _equipButton).Required();
}

// A derived panel that overrides this has to call it, or the equip button raises nothing.
void DetailsPanelBase::OnCreate() {
  _equipButton->OnClick.Subscribe(this, [this] { OnEquipPressed.Raise(); });
}

}  // namespace Feature::InventoryScreen::UI
