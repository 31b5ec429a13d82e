/*
 * Runs the view for one category and owner of gear: it lists the matching items with the equipped
 * one preselected, and carries out the equip and upgrade requests that the right panel raises.
 * Both handlers start from the selected item, change the inventory data and then refresh what is
 * shown. Init must come first, as it also hands the context to the panel.
 */
#include "workshop/details/ItemDetailsScreen.h"

#include <algorithm>

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/assets/Fields.h"

namespace Feature::InventoryScreen::UI {

using namespace Inventory;

void ItemDetailsScreen::Init(AbstractContext& context) {
  DetailsScreenBase::Init(context);
  _rightPanel->Init(context);
}

void ItemDetailsScreen::UpdateVisualState(InventoryItemCategory itemCategory, InventoryItemOwner itemOwner) {
  const InventoryItems items = ListedItems({itemCategory, itemOwner});
  const auto equipped = std::ranges::find_if(items, &InventoryItem::Equipped);
  const auto& cardTemplate = itemOwner == InventoryItemOwner::Human ? _itemCardTemplateHuman : _itemCardTemplateRobot;
  // With nothing equipped the search ends at items.end(), which must not be dereferenced, so null
  // is passed as the selection.
  ShowItems(items, cardTemplate.Get(), equipped == items.end() ? nullptr : *equipped);
  if (const auto* type = _configService->FindItemTypeData(itemCategory, itemOwner)) _itemTypeText->SetText(type->Title);
}

void ItemDetailsScreen::OnEquipPressed() {
  const std::shared_ptr<InventoryItem> item = SelectedItem();
  if (!item) return;
  const InventoryItemData& itemData = *_configService->FindItemData(item->ItemId);
  // The flag is cleared on the owned items of the type before the chosen one is equipped, so two
  // of them don't stay equipped together.
  for (const auto& other : OwnedItems(itemData.Type())) other->Equipped = false;
  SetEquipped(*item, true);
  _itemEquippedSound->Play();
  ReportEquipped(itemData);
  ShowEquipChange();
}

void ItemDetailsScreen::OnUpgradePressed() {
  const std::shared_ptr<InventoryItem> item = SelectedItem();
  if (!item) return;
  const InventoryItemTypeSummary summary = _inventoryService->GetItemTypeSummary(*item);
  // CanUpgrade must be tested first: TrySpendMoney takes the money as part of its test, and the
  // short circuit keeps it from running for an upgrade that is not allowed.
  if (!summary.CanUpgrade() || !_inventoryService->TrySpendMoney(summary.UpgradeMoneyRequired)) return;

  const InventoryItemData& itemData = *_configService->FindItemData(item->ItemId);
  InventoryItemTypeUpgrades& upgrades = _inventoryService->GetUpgradeData(itemData.ItemCategory, itemData.Owner);
  // The price comes from the summary taken before the level changes. With 7 blueprints, a price of
  // 5 and level 3, this leaves 2 blueprints and level 4.
  upgrades.Blueprints -= summary.UpgradeBlueprintsRequired;
  ++upgrades.Level;
  _inventoryService->Commit().Forget();
  _analytics->OnPartUpgraded(itemData.ItemName, summary.UpgradeBlueprintsRequired, summary.UpgradeMoneyRequired);
  UpdateRightPanel();
  _rightPanel->PlayOnItemUpgradedEffect();
}

void ItemDetailsScreen::Describe(Engine::Fields& fields) {
  DetailsScreenBase::Describe(fields);
  fields("_itemCardTemplateHuman", _itemCardTemplateHuman).Required();
  fields("_itemCardTemplateRobot", _itemCardTemplateRobot).Required();
  fields("_rightPanel", _rightPanel).Required();
  fields("_itemTypeText", _itemTypeText).Required();
  fields("_itemEquippedSound", _itemEquippedSound).Required();
}

void ItemDetailsScreen::OnCreate() {
  DetailsScreenBase::OnCreate();
  _rightPanel->OnEquipPressed.Subscribe(this, &ItemDetailsScreen::OnEquipPressed);
  _rightPanel->OnUpgradePressed.Subscribe(this, &ItemDetailsScreen::OnUpgradePressed);
}

}  // namespace Feature::InventoryScreen::UI
