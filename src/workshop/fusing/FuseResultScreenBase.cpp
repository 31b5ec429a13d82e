/*
 * Fills the result view step by step: the rarity plate needs no catalogue entry, while the name,
 * the subclass's details and the effect text do. Init must come before ShowItem, as all these
 * steps use the config service.
 */
#include "workshop/fusing/FuseResultScreenBase.h"

#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::InventoryScreen::UI {

void FuseResultScreenBase::Init(AbstractContext& context) {
  _configService = &context.Require<Inventory::InventoryConfigService>();
}

void FuseResultScreenBase::ShowItem(const SaveFile::Inventory::InventoryItem& item) {
  _rarityTitlePlate->Init(*_configService, item.Rarity);
  // Hidden first, so that the effect of an item shown earlier does not linger when this one has
  // none.
  _newEffectContainer->SetActive(false);
  const Inventory::InventoryItemData* itemData = _configService->FindItemData(item.ItemId);
  if (!itemData) return;
  _itemTitle->SetText(itemData->ItemName);
  ShowDetails(item, *itemData);
  ShowNewEffects(*itemData, item.Rarity);
}

void FuseResultScreenBase::ShowNewEffects(const Inventory::InventoryItemData& itemData,
                                          Inventory::InventoryItemRarity rarity) {
  for (const Inventory::InventoryRarityEffects& entry : itemData.RarityEffects) {
    // Only the effects listed for exactly this rarity count, not those of lower ones. If two
    // filled entries share it, the later text replaces the earlier.
    if (entry.Rarity != rarity) continue;
    if (entry.Effects.empty()) return;
    _newEffectContainer->SetActive(true);
    _newEffectValue->SetText(Common::UI::RarityEffectTextRow::BuildRarityEffectText(*_configService, itemData, entry));
  }
}

void FuseResultScreenBase::Describe(Engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("_rarityTitlePlate", _rarityTitlePlate).Required();
  fields("_itemTitle", _itemTitle).Required();
  fields("_newEffectContainer", _newEffectContainer).Required();
  fields("_newEffectValue", _newEffectValue).Required();
}

}  // namespace Feature::InventoryScreen::UI
