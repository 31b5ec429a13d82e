/*
 * Drives the fusing popup: Run shows it and wires up its screen, a fusion opens the result popup,
 * and OnExit tells the opener.
 */
#include "workshop/fusing/AiModulesFuseState.h"

#include "workshop/fusing/AiModulesFuseScreen.h"

namespace Feature::AiModules {

void AiModulesFuseState::Run() {
  ShowPopup();
  const auto screen = _popup.As<AiModulesFuseScreen>();
  screen->OnAiModulesFused.Subscribe(this, &AiModulesFuseState::OnAiModulesFused);
  screen->Init(_context);
  // Needs the services and item types that Init has just set.
  screen->UpdateVisualState();
}

// The payload and its handler are both optional, so either may be null.
Engine::Task<> AiModulesFuseState::OnExit(Engine::CancellationToken cancellationToken) {
  // The screen behind is brought up to date while the popup shrinks away.
  if (_payload && _payload->CompletionHandler) _payload->CompletionHandler->OnAiModulesFusePopupClosed();
  return PopupState::OnExit(std::move(cancellationToken));
}

void AiModulesFuseState::OnAiModulesFused(std::shared_ptr<Inventory::InventoryItem> item) {
  _popups->ShowFuseResult(std::move(item));
}

}  // namespace Feature::AiModules
