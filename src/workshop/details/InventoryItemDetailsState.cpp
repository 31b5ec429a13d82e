#include "workshop/details/InventoryItemDetailsState.h"

#include "workshop/details/ItemDetailsScreen.h"

namespace Feature::InventoryScreen::UI {

void InventoryItemDetailsState::Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
  PrewarmPopup(assetProvider, ScreenTemplateKey, std::move(cancellationToken));
}

Engine::Task<> InventoryItemDetailsState::OnEnter(std::shared_ptr<InventoryItemDetailsStatePayload> payload,
                                                  Engine::CancellationToken cancellationToken) {
  _payload = std::move(payload);
  return LoadPopup(ScreenTemplateKey, std::move(cancellationToken));
}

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
