/*
 * Declares the popup state for gear, the payload that chooses what it lists, and the interface
 * through which the opener learns that it closes. Run passes the owner and the category to the
 * screen, and OnExit calls the handler before the popup's own exit.
 */
#pragma once

#include "shell/savefile/InventoryItemKinds.h"
#include "workshop/details/DetailsStateBase.h"

namespace Feature::InventoryScreen::UI {

class ItemDetailsScreen;

class IItemDetailsPopupCompletionHandler {
 public:
  virtual ~IItemDetailsPopupCompletionHandler() = default;
  virtual void OnItemDetailsPopupClosed() = 0;
};

struct InventoryItemDetailsStatePayload {
  Inventory::InventoryItemOwner ItemOwner = Inventory::InventoryItemOwner::Human;
  Inventory::InventoryItemCategory ItemCategory = Inventory::InventoryItemCategory::Costume;
  // Not owned, so it has to stay valid until OnExit has run. Null means that nobody is told.
  IItemDetailsPopupCompletionHandler* CompletionHandler = nullptr;
};

/// The popup in which the player equips and upgrades one type of gear.
class InventoryItemDetailsState final
    : public DetailsStateBase<InventoryItemDetailsState, InventoryItemDetailsStatePayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<ItemDetailsScreen>> ScreenTemplateKey{"ItemDetailsScreen"};
  using DetailsStateBase::DetailsStateBase;

  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Feature::InventoryScreen::UI
