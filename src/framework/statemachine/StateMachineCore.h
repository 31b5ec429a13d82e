#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/statemachine/IStateMachineHook.h"
#include "framework/statemachine/StateFactory.h"

namespace Quillfen::RuntimeStateMachine {

namespace Data::Exceptions {
struct RuntimeStateMachineException : Engine::Error {
  using Error::Error;
};
}  // namespace Data::Exceptions

namespace API {

/// All of `StateMachine` that does not depend on the type of its triggers.
class StateMachineCore : public Engine::Object, public Common::IDisposable {
 public:
  void AddHook(IStateMachineHook& hook);
  /// The listener is called after each new state's `Run`, for as long as the machine lives.
  void SubscribeOnStateChanged(std::function<void(States::StateBase<>&)> listener);
  /// Disposes the current state without exiting it, and abandons any transition.
  void Dispose() override;

  /// Null before the first entry and after the disposal.
  States::StateBase<>* CurrentState() const { return _stateInfo.Instance.get(); }
  bool IsTransitioning() const { return _phase != Phase::Idle; }

 protected:
  struct Trigger {
    /// As in "RootStateMachineTrigger.MainMenu".
    std::string ToString() const;

    int value = 0;
    std::string_view enumeration;
    std::string_view name;
  };

  struct Configuration {
    void Allow(const Trigger& trigger, const std::type_info& target);
    const std::type_info* TargetOf(int trigger) const;

    std::shared_ptr<Factory::BaseStateFactory> StateFactory;
    std::map<int, const std::type_info*> _stateTypeByTrigger;
  };

  Configuration& Configure(const std::type_info& state, std::shared_ptr<Factory::BaseStateFactory> factory);
  Engine::Task<> StartWith(std::any payload, Engine::CancellationToken cancellationToken);
  Engine::Task<> FireWith(const Trigger& trigger, std::any payload, Engine::CancellationToken cancellationToken);

  const std::type_info* _initialStateType = nullptr;

 private:
  enum class Phase {
    Idle,
    /// In the exit and enter steps.
    Switching,
    /// In the new state's `Run` or in the listeners.
    Announcing,
  };

  struct StateInfo {
    std::shared_ptr<States::StateBase<>> Instance;
    const std::type_info* CurrentStateType = nullptr;
  };

  struct Request {
    /// None for the start.
    std::optional<int> trigger;
    std::any payload;
    Engine::CancellationToken cancellationToken;
    Engine::CompletionSource<> completion;
  };

  std::string Name() const;
  void CheckAllowed(const Trigger& trigger) const;
  const std::type_info* TargetOf(const Request& request) const;
  Engine::Task<> Enqueue(Request request);
  Engine::Task<> ServeRequests();
  Engine::Task<> Transition(const std::type_info* target, std::any payload, Engine::CancellationToken token);
  Engine::Task<> ExitCurrentState(const std::type_info* target, Engine::CancellationToken token);
  std::shared_ptr<States::StateBase<>> CreateState(const std::type_info* target, const std::any& payload) const;
  void DisposeCurrentState();
  template <typename Payload>
  Engine::Task<> RunHooks(Engine::Task<> (IStateMachineHook::*step)(Payload, Engine::CancellationToken),
                          Payload payload, Engine::CancellationToken token);

  std::map<std::type_index, Configuration> _configurations;
  std::vector<Engine::Ref<IStateMachineHook>> _hooks;
  std::vector<std::function<void(States::StateBase<>&)>> _onStateChanged;
  StateInfo _stateInfo;
  std::deque<Request> _requests;
  std::optional<int> _runningTrigger;
  Phase _phase = Phase::Idle;
  bool _isStarted = false;
};

}  // namespace API
}  // namespace Quillfen::RuntimeStateMachine
