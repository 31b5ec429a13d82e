/*
 * Shows the selected item: Show stores it, asks the service for a summary of its type and hands
 * that summary to the helpers that set icons, buttons and prices. ShowOwner and ShowUpgradeButton
 * read _item, so they may run only after Show has set it to a known item. The panel changes no
 * inventory data; upgrade clicks leave it as an event.
 */
#include "workshop/details/ItemDetailsScreenPanel.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::InventoryScreen::UI {

using Inventory::InventoryItemTypeSummary;

void ItemDetailsScreenPanel::Init(AbstractContext& context) {
  DetailsPanelBase::Init(context);
  _inventoryService = &context.Require<Inventory::InventoryService>();
}

void ItemDetailsScreenPanel::Show(std::shared_ptr<Inventory::InventoryItem> item) {
  // The former item is kept for the comparison at the end, which decides how the power number
  // changes.
  const auto previous = std::exchange(_item, std::move(item));
  const Inventory::InventoryItemData* itemData = _item ? _configService->FindItemData(_item->ItemId) : nullptr;
  // For null or an item without a catalogue entry the method ends here: _item is already replaced,
  // but the widgets set below keep their content.
  if (!itemData) return;

  const InventoryItemTypeSummary summary = _inventoryService->GetItemTypeSummary(*_item);
  ShowBasics(*_item, *itemData);
  ShowOwner(itemData->Owner);
  ShowUpgradeButton(summary);
  ShowPrice(summary, itemData->Type());
  _itemLevelText->SetText(Engine::Format("Level {0}", summary.LevelCurrent));

  const int power = _inventoryService->GetPowerPointsForItem(itemData->ItemCategory, itemData->Owner, _item->Rarity);
  // This compares pointers, not contents. After an upgrade the same object is shown again, so the
  // power counts, say, from 120 to 135. Another item, even one with the same ItemId, sets its
  // value at once.
  if (_item == previous) {
    _itemPowerNumber->SetValue(power);
  } else {
    _itemPowerNumber->ForceSetValue(power);
  }
}

void ItemDetailsScreenPanel::ShowOwner(Inventory::InventoryItemOwner owner) {
  const bool isHuman = owner == Inventory::InventoryItemOwner::Human;
  _equipButtonStateActivator->SetCurrentStateId(isHuman ? "HumanEquip" : "RobotEquip");
  // Both icons are switched on every call, so the one used for the previous item's owner does not
  // stay visible. An owner other than Human gets the robot icon.
  _selectedItemIconHuman->GetSceneObject().SetActive(isHuman);
  _selectedItemIconRobot->GetSceneObject().SetActive(!isHuman);
  (isHuman ? _selectedItemIconHuman : _selectedItemIconRobot)->Init(*_configService, *_item);
}

void ItemDetailsScreenPanel::ShowUpgradeButton(const InventoryItemTypeSummary& summary) {
  // For an equipped item below the maximum level the button stays visible even when CanUpgrade is
  // false; it then can't be pressed and takes the "Disabled" state. For an item that is not
  // equipped, the button, the badge and the plate are all hidden.
  _upgradeButton->GetSceneObject().SetActive(_item->Equipped && !summary.IsMaxLevel());
  _upgradeButton->SetInteractable(summary.CanUpgrade());
  _upgradeButtonStateActivator->SetCurrentStateId(summary.CanUpgrade() ? "Enabled" : "Disabled");
  _canUpgradeBadge->SetActive(_item->Equipped && summary.CanUpgrade());
  _maxLevelPlate->SetActive(_item->Equipped && summary.IsMaxLevel());
}

void ItemDetailsScreenPanel::ShowPrice(const InventoryItemTypeSummary& summary, Inventory::InventoryItemType type) {
  _blueprintsBlock->SetActive(!summary.IsMaxLevel());
  _priceBlock->SetActive(!summary.IsMaxLevel());
  // The maximum level has no next price, so the texts and the icon keep their old values inside
  // the hidden blocks.
  if (summary.IsMaxLevel()) return;

  if (const auto* entry = _configService->FindItemTypeData(type.Category, type.Owner)) {
    _blueprintIcon->SetSprite(entry->MainIcon);
  }
  // The owned count comes before the needed one: 3 blueprints towards a price of 5 read "3/5".
  _upgradeBlueprintsText->SetText(
      Engine::Format("{0}/{1}", summary.BlueprintsCurrent, summary.UpgradeBlueprintsRequired));
  _upgradeMoneyText->SetText(std::to_string(summary.UpgradeMoneyRequired));
  // Blueprints and money are judged apart, so the player can see which of the two is lacking.
  _blueprintsStateActivator->SetCurrentStateId(summary.EnoughBlueprintsForUpgrade() ? "Enough" : "NotEnough");
  _moneyStateActivator->SetCurrentStateId(summary.EnoughMoneyForUpgrade() ? "Enough" : "NotEnough");
}

void ItemDetailsScreenPanel::Describe(Engine::Fields& fields) {
  DetailsPanelBase::Describe(fields);
  fields("_selectedItemIconHuman", _selectedItemIconHuman).Required();
  fields("_selectedItemIconRobot", _selectedItemIconRobot).Required();
  fields("_itemLevelText", _itemLevelText).Required();
  fields("_itemPowerNumber", _itemPowerNumber).Required();
  fields("_onItemUpgradedEffect", _onItemUpgradedEffect).Required();
  fields("_equipButtonStateActivator", _equipButtonStateActivator).Required();
  fields("_upgradeButton", _upgradeButton).Required();
  fields("_upgradeButtonStateActivator", _upgradeButtonStateActivator).Required();
  fields("_canUpgradeBadge", _canUpgradeBadge).Required();
  fields("_maxLevelPlate", _maxLevelPlate).Required();
  fields("_blueprintsBlock", _blueprintsBlock).Required();
  fields("_priceBlock", _priceBlock).Required();
  fields("_blueprintIcon", _blueprintIcon).Required();
  fields("_blueprintsStateActivator", _blueprintsStateActivator).Required();
  fields("_moneyStateActivator", _moneyStateActivator).Required();
  fields("_upgradeBlueprintsText", _upgradeBlueprintsText).Required();
  fields("_upgradeMoneyText", _upgradeMoneyText).Required();
}

void ItemDetailsScreenPanel::OnCreate() {
  DetailsPanelBase::OnCreate();
  // The click is only passed on; ItemDetailsScreen checks the price and pays it.
  _upgradeButton->OnClick.Subscribe(this, [this] { OnUpgradePressed.Raise(); });
}

}  // namespace Feature::InventoryScreen::UI
