/*
 * Runs a popup as a state of a popup manager: a derived state awaits `LoadPopup`, then calls
 * `ShowPopup`, and `OnExit` hides the popup again. The template fetched by the first step is what
 * the second puts on the canvas, so the order is fixed. The close button goes through the manager
 * by default, and `_isClosing` keeps a press during the closing from asking for it again.
 */
#pragma once

#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupManagerBase.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::MenuCommon {

/// A state of a popup manager that shows one `BasePopup`, loaded through its screen's provider.
template <typename TPayload = void>
class PopupState : public StateBase<TPayload> {
 public:
  PopupState(AbstractContext& context, IAssetProvider& assetProvider,
             Features::PopupManager::IPopupManager& popupManager)
      : _context(context), _assetProvider(assetProvider), _popupManager(popupManager) {}

  Engine::Task<> OnExit(Engine::CancellationToken) override {
    // Set before `Hide` begins, so that a press while the popup shrinks is already ignored.
    _isClosing = true;
    return _popup->Hide();
  }

 protected:
  static void PrewarmPopup(IAssetProvider& assetProvider, std::string key, Engine::CancellationToken token) {
    assetProvider.LoadAsset<Engine::ObjectTemplate>(std::move(key), std::move(token)).Forget();
  }

  Engine::Task<> LoadPopup(std::string key, Engine::CancellationToken token) {
    _screenTemplate = co_await _assetProvider.template LoadAsset<Engine::ObjectTemplate>(std::move(key), token);
  }

  void ShowPopup() {
    _popup = InstantiateOnMainCanvas<Common::UI::Popups::BasePopup>(_context, _screenTemplate, this->Disposables);
    _popup->OnCloseButtonClicked.Subscribe(this, [this] {
      if (!_isClosing) OnCloseButtonClicked();
    });
    _popup->Show().Forget();
  }

  /// While it shrinks its buttons take no touch, but the back key can still press one.
  bool IsClosing() const { return _isClosing; }
  virtual void OnCloseButtonClicked() { _popupManager.HidePopup(); }

  AbstractContext& _context;
  IAssetProvider& _assetProvider;
  Features::PopupManager::IPopupManager& _popupManager;
  Engine::Ref<Common::UI::Popups::BasePopup> _popup;

 private:
  std::shared_ptr<Engine::ObjectTemplate> _screenTemplate;
  bool _isClosing = false;
};

template <typename TPopup>
auto PopupFactoryOf(AbstractContext& context, IAssetProvider& assetProvider,
                    Features::PopupManager::IPopupManager& popupManager) {
  // The arguments are wrapped in `std::ref`, so the state gets the caller's own objects and not
  // copies; they must outlive the factory.
  return Quillfen::RuntimeStateMachine::API::Factory::FactoryOf<TPopup>(std::ref(context), std::ref(assetProvider),
                                                                        std::ref(popupManager));
}

}  // namespace Feature::MenuCommon
