#pragma once

#include "shell/savefile/InventoryItemKinds.h"
#include "workshop/menucommon/PopupState.h"

namespace Feature::InventoryScreen::UI {

class IItemDetailsPopupCompletionHandler {
 public:
  virtual ~IItemDetailsPopupCompletionHandler() = default;
  virtual void OnItemDetailsPopupClosed() = 0;
};

struct InventoryItemDetailsStatePayload {
  Inventory::InventoryItemOwner ItemOwner = Inventory::InventoryItemOwner::Human;
  Inventory::InventoryItemCategory ItemCategory = Inventory::InventoryItemCategory::Costume;
  IItemDetailsPopupCompletionHandler* CompletionHandler = nullptr;
};

/// The popup in which the player equips and upgrades one type of gear.
class InventoryItemDetailsState final : public MenuCommon::PopupState<InventoryItemDetailsStatePayload> {
 public:
  static constexpr const char* ScreenTemplateKey = "ItemDetailsScreen";
  using PopupState::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken);

  Engine::Task<> OnEnter(std::shared_ptr<InventoryItemDetailsStatePayload> payload,
                         Engine::CancellationToken cancellationToken) override;
  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;

 private:
  std::shared_ptr<InventoryItemDetailsStatePayload> _payload;
};

}  // namespace Feature::InventoryScreen::UI
