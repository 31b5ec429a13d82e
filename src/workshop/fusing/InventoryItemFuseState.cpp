/*
 * Connects the gear fusing screen to its popups: Run sets the screen up from the payload, each
 * fused item goes on to the result popup, and closing tells the payload's handler.
 */
#include "workshop/fusing/InventoryItemFuseState.h"

#include "workshop/fusing/FuseItemsScreen.h"

namespace Feature::InventoryScreen {

void InventoryItemFuseState::Run() {
  ShowPopup();
  const auto screen = _popup.As<UI::FuseItemsScreen>();
  // Subscribed before Init, so that no event raised from then on is missed.
  screen->OnItemsFused.Subscribe(this, &InventoryItemFuseState::OnItemsFused);
  screen->Init(_context, _payload->ItemTypes);
  screen->UpdateVisualState();
}

Engine::Task<> InventoryItemFuseState::OnExit(Engine::CancellationToken cancellationToken) {
  // The screen behind is brought up to date while the popup shrinks away.
  if (_payload && _payload->CompletionHandler) _payload->CompletionHandler->OnFusePopupClosed();
  return PopupState::OnExit(std::move(cancellationToken));
}

void InventoryItemFuseState::OnItemsFused(std::shared_ptr<Inventory::InventoryItem> item) {
  _popups->ShowFuseResult(std::move(item));
}

}  // namespace Feature::InventoryScreen
