/*
 * Gives the shared fusing views their parts for gear: row templates chosen by owner, an analytics
 * report of a fusion, and a result view that sets the old power against the new. The base classes
 * call these overrides, and each Init runs the base Init before it fetches a service of its own.
 */
#include "workshop/fusing/FuseItemsScreen.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::InventoryScreen::UI {

using Inventory::InventoryItem;
using Inventory::InventoryItemData;
using Inventory::InventoryItemOwner;

void FuseItemsScreen::Init(AbstractContext& context, std::span<const Inventory::InventoryItemType> itemTypes) {
  FuseScreenBase::Init(context, itemTypes);
  _analytics = &context.Require<Analytics::AnalyticsTracker>();
}

Engine::Ref<FuseItemsRow> FuseItemsScreen::RowTemplateFor(const InventoryItem& item) const {
  const InventoryItemData* data = _configService->FindItemData(item.ItemId);
  // The conditional picks the human template only for a known item owned by Human; an unknown item
  // gets the robot one.
  return (data && data->Owner == InventoryItemOwner::Human ? _fuseRowTemplateHuman : _fuseRowTemplateRobot).Get();
}

void FuseItemsScreen::ReportFused(const InventoryItem& item) {
  // The base calls this after the merge, so the rarity reported is the new one. An item missing
  // from the catalogue is not reported.
  if (const InventoryItemData* data = _configService->FindItemData(item.ItemId)) {
    _analytics->OnPartFused(data->ItemName, std::string(Engine::EnumName(item.Rarity)));
  }
}

void FuseItemsScreen::Describe(Engine::Fields& fields) {
  FuseScreenBase::Describe(fields);
  fields("_fuseRowTemplateHuman", _fuseRowTemplateHuman).Required();
  fields("_fuseRowTemplateRobot", _fuseRowTemplateRobot).Required();
  fields("_itemsToFuseContent", _itemsToFuseContent).Required();
  fields("_itemsFusedSound", _itemsFusedSound).Required();
}

void InventoryItemFuseResultScreen::Init(AbstractContext& context) {
  FuseResultScreenBase::Init(context);
  _inventoryService = &context.Require<Inventory::InventoryService>();
}

void InventoryItemFuseResultScreen::ShowDetails(const InventoryItem& item, const InventoryItemData& itemData) {
  const bool isHuman = itemData.Owner == InventoryItemOwner::Human;
  _itemIconHuman->GetSceneObject().SetActive(isHuman);
  _itemIconRobot->GetSceneObject().SetActive(!isHuman);
  (isHuman ? _itemIconHuman : _itemIconRobot)->Init(*_configService, item);

  // The item already carries its new rarity, so the old one is found by stepping back. If there is
  // no lower rarity, both powers come out the same.
  const auto previous = _configService->TryGetPreviousRarity(item.Rarity).value_or(item.Rarity);
  const int powerBefore = _inventoryService->GetPowerPointsForItem(itemData.ItemCategory, itemData.Owner, previous);
  _powerValuePrevious->SetText(std::to_string(powerBefore));
  // The start value is set at once and the end value is then counted to. For a rise from 40 to 55
  // the number jumps to 40 and runs to 55; without this line it would start from whatever it last
  // showed.
  _powerValueNew->ForceSetValue(powerBefore);
  _powerValueNew->SetValue(
      _inventoryService->GetPowerPointsForItem(itemData.ItemCategory, itemData.Owner, item.Rarity));
}

void InventoryItemFuseResultScreen::Describe(Engine::Fields& fields) {
  FuseResultScreenBase::Describe(fields);
  fields("_itemIconHuman", _itemIconHuman).Required();
  fields("_itemIconRobot", _itemIconRobot).Required();
  fields("_powerValuePrevious", _powerValuePrevious).Required();
  fields("_powerValueNew", _powerValueNew).Required();
}

}  // namespace Feature::InventoryScreen::UI
