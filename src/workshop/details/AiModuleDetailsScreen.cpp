/*
 * Lets the player equip a module in one slot or take it out. The screen lists the owned modules
 * and selects the one in the slot; the right panel shows that selection and raises the button
 * events that the screen handles. Equipping first frees a slot, then marks the module and commits,
 * and last redraws the panel and the cards.
 */
#include "workshop/details/AiModuleDetailsScreen.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Feature::AiModules {

using Inventory::InventoryItem;
using Inventory::InventoryItemData;

void AiModuleDetailsScreenPanel::Show(const std::shared_ptr<InventoryItem>& item) {
  const InventoryItemData* itemData = item ? _configService->FindItemData(item->ItemId) : nullptr;
  // With no item, or one that the configuration does not know, the panel keeps what it showed
  // before.
  if (!itemData) return;
  ShowBasics(*item, *itemData);
  _unequipButton->GetSceneObject().SetActive(item->Equipped);
  _selectedItemIcon->Init(*_configService, *item);
  for (const auto& button : _robotButtons) button->SetCurrentStateId("RobotEquip");
}

void AiModuleDetailsScreenPanel::Describe(Engine::Fields& fields) {
  DetailsPanelBase::Describe(fields);
  fields("_selectedItemIcon", _selectedItemIcon).Required();
  fields("_unequipButton", _unequipButton).Required();
  fields("_robotButtons", _robotButtons);
}

void AiModuleDetailsScreenPanel::OnCreate() {
  DetailsPanelBase::OnCreate();
  _unequipButton->OnClick.Subscribe(this, [this] { OnUnequipPressed.Raise(); });
}

void AiModuleDetailsScreen::Init(AbstractContext& context) {
  DetailsScreenBase::Init(context);
  _rightPanel->Init(context);
}

void AiModuleDetailsScreen::SetCurrentlyEquippedItem(std::shared_ptr<InventoryItem> item) {
  _currentlyEquippedItem = std::move(item);
}

// Worked out from the skill tree effects on each call, so a newly unlocked slot counts at once.
int AiModuleDetailsScreen::GetMaxAllowedEquippedItems() const {
  return _inventoryService->AggregateRobotSkillTreeEffects().GetValueInt(Inventory::RobotSkillType::ExtraModulesSlots);
}

void AiModuleDetailsScreen::UpdateVisualState() {
  const Inventory::InventoryItems items = ListedItems(Inventory::kAiModuleItemTypes[0]);
  std::shared_ptr<InventoryItem> selection = _currentlyEquippedItem;
  if (!selection) {
    // For an empty slot the search runs from the end, so the equipped module listed last is
    // selected. If none is equipped, ShowItems falls back to the first card.
    const auto lastEquipped = std::ranges::find_if(items.rbegin(), items.rend(), &InventoryItem::Equipped);
    if (lastEquipped != items.rend()) selection = *lastEquipped;
  }
  ShowItems(items, _aiModuleCardTemplate.Get(), selection);
}

void AiModuleDetailsScreen::OnEquipPressed() {
  const std::shared_ptr<InventoryItem> item = SelectedItem();
  if (!item || GetMaxAllowedEquippedItems() < 1) return;
  // The lookup cannot be null here: OwnedItems lists only items that have data.
  const InventoryItemData& module = *_configService->FindItemData(item->ItemId);
  // Has to come before SetEquipped. Run afterwards, it would unequip the chosen module as a copy
  // of itself. The commit in SetEquipped then also covers the modules cleared here.
  MakeRoomFor(module);
  SetEquipped(*item, true);
  _currentlyEquippedItem = item;
  _moduleEquippedSound->Play();
  ReportEquipped(module);
  ShowEquipChange();
}

void AiModuleDetailsScreen::MakeRoomFor(const InventoryItemData& module) {
  if (_currentlyEquippedItem) _currentlyEquippedItem->Equipped = false;
  // One slot is kept for the new module. With 3 allowed and B, C and D equipped elsewhere, 2 are
  // left: B and C stay, and D is unequipped.
  int slotsForOthers = GetMaxAllowedEquippedItems() - 1;
  for (const auto& other : OwnedItems(module.Type())) {
    if (!other->Equipped) continue;
    other->Equipped = slotsForOthers > 0 && other->ItemId != module.ID;
    if (other->Equipped) --slotsForOthers;
  }
}

void AiModuleDetailsScreen::OnUnequipPressed() {
  const std::shared_ptr<InventoryItem> item = SelectedItem();
  if (!item) return;
  SetEquipped(*item, false);
  // Compares the item itself, not its ID, so unequipping another module leaves the slot's own in
  // place.
  if (item == _currentlyEquippedItem) _currentlyEquippedItem = nullptr;
  ShowEquipChange();
}

void AiModuleDetailsScreen::Describe(Engine::Fields& fields) {
  DetailsScreenBase::Describe(fields);
  fields("_rightPanel", _rightPanel).Required();
  fields("_aiModuleCardTemplate", _aiModuleCardTemplate).Required();
  fields("_moduleEquippedSound", _moduleEquippedSound).Required();
}

void AiModuleDetailsScreen::OnCreate() {
  DetailsScreenBase::OnCreate();
  _rightPanel->OnEquipPressed.Subscribe(this, &AiModuleDetailsScreen::OnEquipPressed);
  _rightPanel->OnUnequipPressed.Subscribe(this, &AiModuleDetailsScreen::OnUnequipPressed);
}

}  // namespace Feature::AiModules
