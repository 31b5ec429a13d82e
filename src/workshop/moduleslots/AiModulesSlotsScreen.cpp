/*
 * Gathers the module slots below it, forwards their clicks and the fuse button's to whoever
 * subscribes, and redraws them all from the inventory once `Init` has fetched the services.
 */
#include "workshop/moduleslots/AiModulesSlotsScreen.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::AiModules {

void AiModulesSlotsScreen::OnCreate() {
  _fuseButton->OnFuseButtonClicked.Subscribe(this, [this] { OnFuseButtonClicked.Raise(); });
  _aiModulesCards = GetComponentsInChildren<AiModulesSlot>();
  for (const auto& slot : _aiModulesCards) {
    // The lambda holds its own copy of the slot's `Ref`, so the event can name the slot that was
    // pressed.
    slot->OnClicked.Subscribe(this, [this, slot] { OnItemCardClicked.Raise(*slot); });
  }
}

void AiModulesSlotsScreen::Init(AbstractContext& context) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
  _configService = &context.Require<Inventory::InventoryConfigService>();
}

void AiModulesSlotsScreen::UpdateVisualState() {
  const bool canFuse = _inventoryService->CanFuseAIModule();
  // Runs before the flag is read below, so the button opens in the same update in which fusing
  // first becomes possible.
  TryToSaveFusedData(canFuse);
  _fuseButton->SetUnlocked(_inventoryService->GetInventoryData().AiModuleFusingUnlocked);
  _fuseButton->SetCanFuse(canFuse);
  for (const auto& slot : _aiModulesCards) slot->UpdateVisualState(*_inventoryService, *_configService);
}

void AiModulesSlotsScreen::TryToSaveFusedData(bool canFuse) {
  bool& isUnlocked = _inventoryService->GetInventoryData().AiModuleFusingUnlocked;
  if (isUnlocked || !canFuse) return;
  isUnlocked = true;
  _inventoryService->Commit().Forget();
}

void AiModulesSlotsScreen::Describe(Engine::Fields& fields) { fields("_fuseButton", _fuseButton).Required(); }

}  // namespace Feature::AiModules
