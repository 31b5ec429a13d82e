#include "workshop/details/AiModulesDetailsState.h"

#include "workshop/details/AiModuleDetailsScreen.h"

namespace Feature::AiModules {

void AiModulesDetailsState::Run() {
  ShowPopup();
  const auto screen = _popup.As<AiModuleDetailsScreen>();
  screen->Init(_context);
  screen->SetCurrentlyEquippedItem(_payload->SelectedItem);
  screen->UpdateVisualState();
}

Engine::Task<> AiModulesDetailsState::OnExit(Engine::CancellationToken cancellationToken) {
  // The screen behind is brought up to date while the popup shrinks away.
  if (_payload && _payload->CompletionHandler) _payload->CompletionHandler->OnAiModulesDetailsPopupClosed();
  return PopupState::OnExit(std::move(cancellationToken));
}

}  // namespace Feature::AiModules
