/*
 * Works out from the inventory what one module socket shows, and draws it. `GetItemInfo` walks the
 * saved items and gathers the slot's own module along with two facts about all modules.
 * `UpdateVisualState` adds the number of open slots and sets the button, the marks and the state
 * from these.
 */
#include "workshop/moduleslots/AiModulesSlot.h"

#include "engine/assets/Fields.h"

namespace Feature::AiModules {

void AiModulesSlot::OnCreate() {
  ItemCardBase::OnCreate();
  _button->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
}

AiModulesSlot::ItemInfo AiModulesSlot::GetItemInfo(const Inventory::InventoryService& inventoryService,
                                                   const Inventory::InventoryConfigService& configService) const {
  ItemInfo info;
  int equippedSoFar = 0;
  for (const auto& item : inventoryService.GetInventoryData().Items) {
    const Inventory::InventoryItemData* data = configService.FindItemData(item->ItemId);
    if (!data || data->Type() != Inventory::kAiModuleItemTypes.front()) continue;
    info.HasAtLeastOneItem = true;
    info.HasSomethingNew |= item->IsNew;
    // The counter rises only on equipped modules: with `_skipItems` at 1 the slot number is 2, so
    // the first equipped module is passed over and the second is kept. With fewer than that,
    // `EquippedItem` stays null.
    if (item->Equipped && ++equippedSoFar == AiModuleSlotNumber()) info.EquippedItem = item;
  }
  return info;
}

void AiModulesSlot::UpdateVisualState(const Inventory::InventoryService& inventoryService,
                                      const Inventory::InventoryConfigService& configService) {
  const ItemInfo info = GetItemInfo(inventoryService, configService);
  _itemShown = info.EquippedItem;
  inventoryService.AggregateRobotSkillTreeEffects(_aggregatedEffects);
  const int openSlots = _aggregatedEffects.GetValueInt(Inventory::RobotSkillType::ExtraModulesSlots);
  const bool isUnlocked = openSlots >= AiModuleSlotNumber();
  const bool isFresh = inventoryService.IsAiModuleSlotFreshlyUnlocked(AiModuleSlotNumber());

  _button->SetInteractable(isUnlocked && info.HasAtLeastOneItem);
  // A freshly opened slot shows the first mark alone; the mark for new modules waits until the
  // slot is no longer fresh.
  _attentionMarks->UpdateAttentionMarks(isUnlocked && isFresh, isUnlocked && info.HasSomethingNew && !isFresh);
  _stateActivator->SetCurrentStateId(!isUnlocked ? "Locked" : _itemShown ? "Active" : "Empty");
  if (_itemShown) Init(configService, *_itemShown);
}

void AiModulesSlot::Describe(Engine::Fields& fields) {
  ItemCardBase::Describe(fields);
  fields("_button", _button).OrFromSameObject().Required();
  fields("_attentionMarks", _attentionMarks).OrFromSameObject().Required();
  fields("_stateActivator", _stateActivator).OrFromSameObject().Required();
  fields("_skipItems", _skipItems);
}

}  // namespace Feature::AiModules
