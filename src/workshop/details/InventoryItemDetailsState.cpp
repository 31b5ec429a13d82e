#include "workshop/details/InventoryItemDetailsState.h"

#include "workshop/details/ItemDetailsScreen.h"

namespace Feature::InventoryScreen::UI {

void InventoryItemDetailsState::Run() {
  ShowPopup();
  const auto screen = _popup.As<ItemDetailsScreen>();
  screen->Init(_context);
  screen->UpdateVisualState(_payload->ItemCategory, _payload->ItemOwner);
}

Engine::Task<> InventoryItemDetailsState::OnExit(Engine::CancellationToken cancellationToken) {
  // The screen behind is brought up to date while the popup shrinks away.
  if (_payload && _payload->CompletionHandler) _payload->CompletionHandler->OnItemDetailsPopupClosed();
  return PopupState::OnExit(std::move(cancellationToken));
}

}  // namespace Feature::InventoryScreen::UI
