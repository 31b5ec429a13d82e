#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "framework/statemachine/StateMachine.h"

namespace Features::PopupManager {

class IPopupManager : public Engine::Object {
 public:
  virtual void HidePopup() = 0;
  virtual bool IsPopupShown() const = 0;
};

/// A popup manager at rest.
class NoPopupState final : public Feature::StateBase<> {
 public:
  Engine::Task<> OnEnter(Engine::CancellationToken) override { return {}; }
  void Run() override {}
  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }
};

/// Shows a screen's popups one at a time. Each is a state that opens only from rest and closes only back to rest.
template <Engine::Enumeration TTrigger>
class PopupManagerBase : public IPopupManager, public Common::IDisposable {
 public:
  /// Until then the manager counts as showing a popup.
  Engine::Task<> Initialize() {
    _stateMachine = _disposables.Emplace<Machine>();
    _stateMachine->template ConfigureInitialState<NoPopupState>(
        Quillfen::RuntimeStateMachine::API::Factory::FactoryOf<NoPopupState>());
    RegisterPopups();
    _stateMachine->SubscribeOnStateChanged([this](Feature::StateBase<>& state) { OnStateChanged(state); });
    return _stateMachine->Start(_cancellationTokenSource.Token());
  }

  /// Starts loading the popups ahead of time.
  virtual void Prewarm(Engine::CancellationToken /*cancellationToken*/) {}

  /// A second call while the popup is hiding does nothing.
  void HidePopup() override {
    if (_popupHidden || !_stateMachine) return Engine::Log::Error("[PopupManager] No popup to hide");
    _stateMachine->Fire(_hidePopupTrigger, _cancellationTokenSource.Token()).Forget();
  }

  /// True until the hide animation is over.
  bool IsPopupShown() const override { return !_popupHidden; }

  /// A popup that is up goes at once, without its exit steps.
  void Dispose() override {
    _cancellationTokenSource.Cancel();
    _disposables.Dispose();
  }

 protected:
  virtual void RegisterPopups() {}

  template <typename TPopupState>
  void RegisterPopup(TTrigger trigger,
                     std::shared_ptr<Quillfen::RuntimeStateMachine::API::Factory::BaseStateFactory> stateFactory) {
    _stateMachine->template CreateConfiguration<TPopupState>(std::move(stateFactory))
        .template AllowTransition<NoPopupState>(_hidePopupTrigger);
    _stateMachine->template CreateConfiguration<NoPopupState>().template AllowTransition<TPopupState>(trigger);
  }

  /// Refused while another popup is up. A payload is a `std::shared_ptr` to what the popup's state takes.
  void ShowPopup(TTrigger trigger, std::any payload = {}) {
    if (!_popupHidden) return Engine::Log::Error("[PopupManager] Another popup is visible");
    _popupHidden = false;
    try {
      _stateMachine->Fire(trigger, std::move(payload), _cancellationTokenSource.Token()).Forget();
    } catch (const std::exception&) {
      _popupHidden = true;
      throw;
    }
  }

  /// Shows the popup now, or when those before it have gone.
  void QueuePopup(TTrigger trigger, std::any payload = {}) {
    if (_popupHidden) return ShowPopup(trigger, std::move(payload));
    _popupsQueue.push_back([=, this] { ShowPopup(trigger, payload); });
  }

  Common::DisposableStack _disposables;

 private:
  using Machine = Quillfen::RuntimeStateMachine::API::StateMachine<TTrigger>;

  static constexpr auto _hidePopupTrigger = static_cast<TTrigger>(-100);

  void OnStateChanged(Feature::StateBase<>& state) {
    _popupHidden = dynamic_cast<NoPopupState*>(&state) != nullptr;
    if (!_popupHidden || _popupsQueue.empty()) return;
    const std::function<void()> show = std::move(_popupsQueue.front());
    _popupsQueue.pop_front();
    show();
  }

  std::shared_ptr<Machine> _stateMachine;
  Engine::CancellationSource _cancellationTokenSource;
  std::deque<std::function<void()>> _popupsQueue;
  bool _popupHidden = false;
};

}  // namespace Features::PopupManager
