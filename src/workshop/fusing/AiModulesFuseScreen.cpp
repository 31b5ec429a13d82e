/*
 * Adapts the shared fusing views to AI modules: one row template serves all items, and the result
 * view fills a single icon, with no choice by owner.
 */
#include "workshop/fusing/AiModulesFuseScreen.h"

#include "engine/assets/Fields.h"

namespace Feature::AiModules {

Engine::Ref<InventoryScreen::UI::FuseItemsRow> AiModulesFuseScreen::RowTemplateFor(
    const Inventory::InventoryItem&) const {
  return _fuseRowTemplate.Get();
}

void AiModulesFuseScreen::Describe(Engine::Fields& fields) {
  FuseScreenBase::Describe(fields);
  fields("_fuseRowTemplate", _fuseRowTemplate).Required();
  // Here and on the next line the key differs from the member's name, so renaming one must not
  // change the other.
  fields("_somethingToFuseContent", _itemsToFuseContent).Required();
  fields("_modulesFusedSound", _itemsFusedSound).Required();
}

void AiModulesFuseResultScreen::ShowDetails(const Inventory::InventoryItem& item, const Inventory::InventoryItemData&) {
  _itemIcon->Init(*_configService, item);
}

void AiModulesFuseResultScreen::Describe(Engine::Fields& fields) {
  FuseResultScreenBase::Describe(fields);
  fields("_itemIcon", _itemIcon).Required();
}

}  // namespace Feature::AiModules
