#include "workshop/details/AiModulesDetailsState.h"

#include "workshop/details/AiModuleDetailsScreen.h"

namespace Feature::AiModules {

void AiModulesDetailsState::Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
  PrewarmPopup(assetProvider, ScreenTemplateKey, std::move(cancellationToken));
}

Engine::Task<> AiModulesDetailsState::OnEnter(std::shared_ptr<AiModulesDetailsStatePayload> payload,
                                              Engine::CancellationToken cancellationToken) {
  _payload = std::move(payload);
  return LoadPopup(ScreenTemplateKey, std::move(cancellationToken));
}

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
