#pragma once

#include "engine/core/Enum.h"
#include "framework/statemachine/StateMachineCore.h"

namespace Quillfen::RuntimeStateMachine::API {

/// A state machine whose transitions are asynchronous: exit, dispose, create, enter, run, notify.
///
/// Transitions never interleave. While one is in its exit or enter steps, a repeat of its trigger is dropped, so that a
/// double tap acts once; any other trigger waits, and is dropped if the new state does not allow it. A trigger fired
/// from the new state's `Run` or from a listener is checked at once and served as soon as the listeners are through.
template <Engine::Enumeration TTrigger>
class StateMachine final : public StateMachineCore {
 public:
  /// The transitions out of one state class.
  class StateConfiguration {
   public:
    explicit StateConfiguration(Configuration& configuration) : _configuration(&configuration) {}

    template <typename T>
    StateConfiguration AllowTransition(TTrigger trigger) const {
      _configuration->Allow(Describe(trigger), typeid(T));
      return *this;
    }

    /// Null when the trigger is not allowed.
    const std::type_info* TryGetTargetStateType(TTrigger trigger) const {
      return _configuration->TargetOf(static_cast<int>(trigger));
    }

   private:
    Configuration* _configuration;
  };

  /// A state that is already configured keeps its first factory.
  template <typename T>
  StateConfiguration CreateConfiguration(std::shared_ptr<Factory::BaseStateFactory> factory = nullptr) {
    return StateConfiguration(Configure(typeid(T), std::move(factory)));
  }

  template <typename T>
  StateConfiguration ConfigureInitialState(std::shared_ptr<Factory::BaseStateFactory> factory) {
    _initialStateType = &typeid(T);
    return CreateConfiguration<T>(std::move(factory));
  }

  // A refused start or trigger throws out of the call itself; an error in a later step travels in the task.
  // A payload is a `std::shared_ptr` to exactly the type that the state takes.
  Engine::Task<> Start(Engine::CancellationToken cancellationToken = {}) { return StartWith({}, cancellationToken); }
  Engine::Task<> Start(std::any payload, Engine::CancellationToken cancellationToken) {
    return StartWith(std::move(payload), cancellationToken);
  }
  Engine::Task<> Fire(TTrigger trigger, Engine::CancellationToken cancellationToken = {}) {
    return FireWith(Describe(trigger), {}, cancellationToken);
  }
  Engine::Task<> Fire(TTrigger trigger, std::any payload, Engine::CancellationToken cancellationToken) {
    return FireWith(Describe(trigger), std::move(payload), cancellationToken);
  }

 private:
  static Trigger Describe(TTrigger trigger) {
    return {static_cast<int>(trigger), Engine::TypeName<TTrigger>(), Engine::EnumName(trigger)};
  }
};

}  // namespace Quillfen::RuntimeStateMachine::API
