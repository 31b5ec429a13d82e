/*
 * Loads the popup template of a details state and keeps its payload for the derived class. The key
 * is read only inside the method bodies, because TState is still incomplete while it derives from
 * this class.
 */
#pragma once

#include "workshop/menucommon/PopupState.h"

namespace Feature::InventoryScreen::UI {

/// A details popup, in the template that `TState::ScreenTemplateKey` names.
template <typename TState, typename TPayload>
class DetailsStateBase : public MenuCommon::PopupState<TPayload> {
 public:
  using MenuCommon::PopupState<TPayload>::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
    DetailsStateBase::PrewarmPopup(assetProvider, TState::ScreenTemplateKey, std::move(cancellationToken));
  }

  Engine::Task<> OnEnter(std::shared_ptr<TPayload> payload, Engine::CancellationToken cancellationToken) override {
    // Stored before loading starts, so that Run and OnExit find it.
    _payload = std::move(payload);
    return this->LoadPopup(TState::ScreenTemplateKey, std::move(cancellationToken));
  }

 protected:
  std::shared_ptr<TPayload> _payload;
};

}  // namespace Feature::InventoryScreen::UI
