/*
 * Declares the manager through which the gear screen opens item details and fusing, each with its
 * own trigger, payload and completion handler.
 */
#pragma once

#include "workshop/details/InventoryItemDetailsState.h"
#include "workshop/fusing/InventoryItemFuseState.h"

namespace Feature::InventoryScreen {

// Each value needs a state registered under it in RegisterPopups before it can be shown.
enum class ItemSlotsPopupTriggers { ItemDetails = 0, FuseItems = 1 };

/// The popups of the gear screen.
class ItemSlotsPopups final : public Features::PopupManager::PopupManagerBase<ItemSlotsPopupTriggers> {
 public:
  ItemSlotsPopups(AbstractContext& context, IAssetProvider& assetProvider)
      : _context(context), _assetProvider(assetProvider) {}

  void Prewarm(Engine::CancellationToken cancellationToken) override;
  void ShowItemDetails(Inventory::InventoryItemCategory itemCategory, Inventory::InventoryItemOwner itemOwner,
                       UI::IItemDetailsPopupCompletionHandler* completionHandler);
  // The handler is kept as a plain pointer, so it must outlive the popup.
  void ShowFuseItems(std::vector<Inventory::InventoryItemType> itemTypes,
                     IItemFusePopupCompletionHandler* completionHandler);

 private:
  void RegisterPopups() override;

  AbstractContext& _context;
  IAssetProvider& _assetProvider;
};

}  // namespace Feature::InventoryScreen
