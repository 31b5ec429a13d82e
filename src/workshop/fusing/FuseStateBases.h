/*
 * Supplies the shared steps of two kinds of popup state, one that fuses and one that shows the
 * result above it, together with the popup manager that links them. A concrete state passes itself
 * as TState, so the bases find its template key at compile time. The fusing state builds its own
 * manager on entry and waits for it along with its own template. ShowFuseResult then queues the
 * result popup, whose payload carries the item to the result screen. Payloads are stored on entry,
 * because Run takes no arguments.
 */
#pragma once

#include "workshop/fusing/FuseResultScreenBase.h"
#include "workshop/menucommon/PopupState.h"

namespace Feature::InventoryScreen {

/// Shows the `Item` of its payload in the template that `TState::ScreenTemplateKey` names.
template <typename TState, typename TPayload>
class FuseResultStateBase : public MenuCommon::PopupState<TPayload> {
 public:
  using Payload = TPayload;
  using MenuCommon::PopupState<TPayload>::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
    FuseResultStateBase::PrewarmPopup(assetProvider, TState::ScreenTemplateKey, std::move(cancellationToken));
  }

  Engine::Task<> OnEnter(std::shared_ptr<TPayload> payload, Engine::CancellationToken cancellationToken) override {
    _payload = std::move(payload);
    return this->LoadPopup(TState::ScreenTemplateKey, std::move(cancellationToken));
  }

  void Run() override {
    this->ShowPopup();
    const auto screen = this->_popup.template As<UI::FuseResultScreenBase>();
    screen->Init(this->_context);
    // The item is passed by dereferencing, so both the payload and its Item must be non-null by
    // now.
    screen->ShowItem(*_payload->Item);
  }

 private:
  std::shared_ptr<TPayload> _payload;
};

/// A fusing popup's own manager, which shows the result above it.
template <Engine::Enumeration TTrigger, typename TResultState>
class FuseResultPopups : public Features::PopupManager::PopupManagerBase<TTrigger> {
 public:
  // Both references are kept, so the context and the asset provider must outlive the manager.
  FuseResultPopups(AbstractContext& context, IAssetProvider& assetProvider)
      : _context(context), _assetProvider(assetProvider) {}

  void Prewarm(Engine::CancellationToken cancellationToken) override {
    TResultState::Prewarm(_assetProvider, std::move(cancellationToken));
  }

  void ShowFuseResult(std::shared_ptr<SaveFile::Inventory::InventoryItem> item) {
    // Payload must be constructible from the item alone.
    this->QueuePopup(TTrigger::FuseResult, std::make_shared<typename TResultState::Payload>(std::move(item)));
  }

 private:
  void RegisterPopups() override {
    this->template RegisterPopup<TResultState>(TTrigger::FuseResult,
                                               Quillfen::RuntimeStateMachine::API::Factory::FactoryOf<TResultState>(
                                                   std::ref(_context), std::ref(_assetProvider), std::ref(*this)));
  }

  AbstractContext& _context;
  IAssetProvider& _assetProvider;
};

/// A fusing popup, in the template that `TState::ScreenTemplateKey` names.
template <typename TState, typename TPayload, typename TPopups>
class FuseStateBase : public MenuCommon::PopupState<TPayload> {
 public:
  using MenuCommon::PopupState<TPayload>::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
    FuseStateBase::PrewarmPopup(assetProvider, TState::ScreenTemplateKey, std::move(cancellationToken));
  }

  Engine::Task<> OnEnter(std::shared_ptr<TPayload> payload, Engine::CancellationToken cancellationToken) override {
    _payload = std::move(payload);
    _popups = this->Disposables.template Emplace<TPopups>(this->_context, this->_assetProvider);
    // The token is copied here, not moved, because Prewarm below still needs it. Both tasks are
    // awaited together, and the result popup is prewarmed only once they are done.
    co_await Engine::WhenAll(this->LoadPopup(TState::ScreenTemplateKey, cancellationToken), _popups->Initialize());
    _popups->Prewarm(cancellationToken);
  }

 protected:
  std::shared_ptr<TPayload> _payload;
  std::shared_ptr<TPopups> _popups;
};

}  // namespace Feature::InventoryScreen
