/*
 * Shows the power, the character previews, the slots and the fuse button from the state of the
 * inventory, and turns clicks into events for the menu state. OnCreate must run first, as it finds
 * the slots and lists their types. Init then fetches the services, and only after both can
 * UpdateVisualState run, as often as needed. The fuse button depends on two facts kept apart:
 * whether fusing was ever unlocked, which is saved, and whether something can be fused now.
 */
#include "workshop/gear/ItemSlotsScreen.h"

#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::InventoryScreen::UI {

Engine::Task<> ItemSlotsScreen::LoadOptionalAssets(AbstractContext& context, IAssetProvider& assetProvider,
                                                   Engine::CancellationToken cancellationToken) {
  using enum Inventory::InventoryItemOwner;
  using MenuCommon::CharacterPreview;
  // Needs no screen, so the assets can load before one exists. Both characters are awaited
  // together.
  return Engine::WhenAll(CharacterPreview::LoadAssets(context, assetProvider, cancellationToken, Human),
                         CharacterPreview::LoadAssets(context, assetProvider, cancellationToken, Robot));
}

void ItemSlotsScreen::Init(AbstractContext& context, IAssetProvider& assetProvider) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
  _configService = &context.Require<Inventory::InventoryConfigService>();
  _moneyIndicator->Init(context);
  for (const auto& preview : {_humanCharacterPreview, _robotCharacterPreview}) {
    if (preview) preview->Init(context, assetProvider);
  }
}

void ItemSlotsScreen::UpdateVisualState() {
  if (_humanPowerText) _humanPowerText->SetValue(_inventoryService->GetHumanPowerPoints());
  if (_robotPowerText) _robotPowerText->SetValue(_inventoryService->GetRobotPowerPoints());

  const bool canFuse = !_inventoryService->GetFusingItems(_itemTypes).empty();
  // Goes before SetUnlocked, so that the first group to fuse unlocks the button in this same pass.
  // Once that group is gone, canFuse is false but the button stays unlocked.
  TryToSaveFusedData(canFuse);
  _fuseButton->SetUnlocked(_inventoryService->GetInventoryData().GearFusingUnlocked);
  _fuseButton->SetCanFuse(canFuse);

  for (const auto& slot : _inventoryItemCards) slot->Init(*_inventoryService, *_configService);
  for (const auto& preview : {_humanCharacterPreview, _robotCharacterPreview}) {
    // Not awaited, so this method can return before the previews have changed.
    if (preview) preview->ShowEquippedItems().Forget();
  }
}

void ItemSlotsScreen::TryToSaveFusedData(bool canFuse) {
  bool& isUnlocked = _inventoryService->GetInventoryData().GearFusingUnlocked;
  // Only the step from locked to unlocked commits, so later refreshes don't save again.
  if (isUnlocked || !canFuse) return;
  isUnlocked = true;
  _inventoryService->Commit().Forget();
}

void ItemSlotsScreen::Describe(Engine::Fields& fields) {
  fields("_backButton", _backButton).Required();
  fields("_fuseButton", _fuseButton).Required();
  fields("_humanPowerText", _humanPowerText);
  fields("_robotPowerText", _robotPowerText);
  fields("_humanCharacterPreview", _humanCharacterPreview);
  fields("_robotCharacterPreview", _robotCharacterPreview);
  fields("_moneyIndicator", _moneyIndicator).Required();
}

void ItemSlotsScreen::OnCreate() {
  _backButton->OnClick.Subscribe(this, [this] { OnBackButtonClicked.Raise(); });
  _fuseButton->OnFuseButtonClicked.Subscribe(this, [this] { OnFuseButtonClicked.Raise(); });
  _inventoryItemCards = GetComponentsInChildren<ItemSlot>();
  for (const auto& slot : _inventoryItemCards) {
    // Kept in step with _inventoryItemCards. The check for something to fuse covers just these
    // types.
    _itemTypes.push_back(slot->ItemType());
    slot->OnClicked.Subscribe(this, [this](ItemSlot& clicked) { OnItemCardClicked.Raise(clicked); });
  }
}

}  // namespace Feature::InventoryScreen::UI
