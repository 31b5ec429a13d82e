/*
 * Opens the two popups of the gear screen by wrapping the arguments in a payload and showing the
 * trigger that RegisterPopups has tied to a state. The states are made by factories that pass on
 * this manager, the context and the asset provider by reference.
 */
#include "workshop/gear/ItemSlotsPopups.h"

namespace Feature::InventoryScreen {

using Quillfen::RuntimeStateMachine::API::Factory::FactoryOf;
using UI::InventoryItemDetailsState;

void ItemSlotsPopups::Prewarm(Engine::CancellationToken cancellationToken) {
  InventoryItemDetailsState::Prewarm(_assetProvider, cancellationToken);
  // The fuse result popup is not prewarmed here: the fusing state does so itself once it has
  // loaded.
  InventoryItemFuseState::Prewarm(_assetProvider, cancellationToken);
}

void ItemSlotsPopups::ShowItemDetails(Inventory::InventoryItemCategory itemCategory,
                                      Inventory::InventoryItemOwner itemOwner,
                                      UI::IItemDetailsPopupCompletionHandler* completionHandler) {
  // The payload takes the owner first, the reverse of the parameters here.
  ShowPopup(ItemSlotsPopupTriggers::ItemDetails,
            std::make_shared<UI::InventoryItemDetailsStatePayload>(itemOwner, itemCategory, completionHandler));
}

void ItemSlotsPopups::ShowFuseItems(std::vector<Inventory::InventoryItemType> itemTypes,
                                    IItemFusePopupCompletionHandler* completionHandler) {
  // The payload gets its own list, which later changes to the caller's don't reach.
  ShowPopup(ItemSlotsPopupTriggers::FuseItems,
            std::make_shared<InventoryItemFuseStatePayload>(std::move(itemTypes), completionHandler));
}

void ItemSlotsPopups::RegisterPopups() {
  RegisterPopup<InventoryItemDetailsState>(
      ItemSlotsPopupTriggers::ItemDetails,
      FactoryOf<InventoryItemDetailsState>(std::ref(_context), std::ref(_assetProvider), std::ref(*this)));
  RegisterPopup<InventoryItemFuseState>(
      ItemSlotsPopupTriggers::FuseItems,
      FactoryOf<InventoryItemFuseState>(std::ref(_context), std::ref(_assetProvider), std::ref(*this)));
}

}  // namespace Feature::InventoryScreen
