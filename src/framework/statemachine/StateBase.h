#pragma once

#include <any>
#include <memory>

#include "engine/async/Task.h"
#include "framework/Framework.h"
#include "framework/assets/Disposables.h"

namespace Quillfen::RuntimeStateMachine::API {

class StateMachineCore;

namespace States {

/// The base of every state.
template <>
class StateBase<void> : public Engine::Object, public Common::IDisposable {
 public:
  /// Releases `Disposables` and ends the state's event handlers and coroutines. It stays in memory to the frame's end.
  void Dispose() final {
    Expire();
    Disposables.Dispose();
  }

  virtual Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) = 0;
  /// Called once the entry is complete. Long-running work starts here; the machine does not wait for it.
  virtual void Run() = 0;
  virtual Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) = 0;

 protected:
  Common::DisposableStack Disposables;

 private:
  friend StateMachineCore;

  virtual bool Takes(const std::any& /*payload*/) const { return false; }
  virtual Engine::Task<> EnterWith(const std::any& /*payload*/, Engine::CancellationToken) { return {}; }
};

/// The base of a state that is entered with a payload.
template <typename TPayload>
class StateBase : public StateBase<> {
 public:
  virtual Engine::Task<> OnEnter(std::shared_ptr<TPayload> payload, Engine::CancellationToken cancellationToken) = 0;

 private:
  Engine::Task<> OnEnter(Engine::CancellationToken) final {
    throw Engine::NotImplementedError("Don't use OnEnter method without Payload in payloaded class");
  }

  bool Takes(const std::any& payload) const final { return payload.type() == typeid(std::shared_ptr<TPayload>); }
  Engine::Task<> EnterWith(const std::any& payload, Engine::CancellationToken cancellationToken) final {
    return OnEnter(std::any_cast<std::shared_ptr<TPayload>>(payload), std::move(cancellationToken));
  }
};

}  // namespace States
}  // namespace Quillfen::RuntimeStateMachine::API
