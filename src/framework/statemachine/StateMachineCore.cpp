/*
 * Carries out transitions one at a time. `StartWith` and `FireWith` queue a request, and
 * `ServeRequests` takes it out and drives `Transition`, which leaves the old state before it
 * creates and enters the new one. `_phase` decides what a new trigger meets: when idle it is
 * checked and served, while switching it waits unchecked, and while announcing it is checked and
 * waits. The task handed to the caller settles with its own request.
 */
#include "framework/statemachine/StateMachineCore.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"

namespace Quillfen::RuntimeStateMachine::API {

using namespace Engine;
using Data::Exceptions::RuntimeStateMachineException;
using States::StateBase;

std::string StateMachineCore::Trigger::ToString() const { return Format("{0}.{1}", enumeration, name); }

// A second registration of a trigger throws, even for the same target, and the first stays in
// force.
void StateMachineCore::Configuration::Allow(const Trigger& trigger, const std::type_info& target) {
  if (!_stateTypeByTrigger.try_emplace(trigger.value, &target).second) {
    throw ArgumentError(Format("State '{0}' is already configured for '{1}' trigger.", TypeName(target), trigger));
  }
}

const std::type_info* StateMachineCore::Configuration::TargetOf(int trigger) const {
  const auto entry = _stateTypeByTrigger.find(trigger);
  return entry == _stateTypeByTrigger.end() ? nullptr : entry->second;
}

void StateMachineCore::AddHook(IStateMachineHook& hook) {
  if (std::ranges::find(_hooks, Ref(&hook)) != _hooks.end()) {
    throw InvalidOperationError(
        Format("This hook already attached to the state machine {0}", FullTypeName(typeid(hook))));
  }
  _hooks.emplace_back(hook);
}

void StateMachineCore::SubscribeOnStateChanged(std::function<void(StateBase<>&)> listener) {
  _onStateChanged.push_back(std::move(listener));
}

// The state record is emptied and the phase set to idle before the waiters are cancelled, so that
// one which resumes and fires is refused by `CheckAllowed`.
void StateMachineCore::Dispose() {
  Expire();
  _phase = Phase::Idle;
  DisposeCurrentState();
  _stateInfo = {};
  for (const Request& request : std::exchange(_requests, {})) request.completion.TrySetCanceled();
}

StateMachineCore::Configuration& StateMachineCore::Configure(const std::type_info& state,
                                                             std::shared_ptr<Factory::BaseStateFactory> factory) {
  return _configurations.try_emplace(state, Configuration{std::move(factory)}).first->second;
}

Task<> StateMachineCore::StartWith(std::any payload, CancellationToken cancellationToken) {
  // Neither a failed start nor `Dispose` clears the flag, so a machine starts at most once.
  if (std::exchange(_isStarted, true)) throw RuntimeStateMachineException(Format("'{0}' is already started.", Name()));
  return Enqueue({std::nullopt, std::move(payload), std::move(cancellationToken)});
}

Task<> StateMachineCore::FireWith(const Trigger& trigger, std::any payload, CancellationToken cancellationToken) {
  if (_phase == Phase::Switching) {
    // The state that will judge the trigger is not known yet, so nothing is refused here.
    const bool isWaiting = std::ranges::find(_requests, trigger.value, &Request::trigger) != _requests.end();
    // A dropped repeat gets an empty task, which does not follow the request already under way.
    if (_runningTrigger == trigger.value || isWaiting) return {};
  } else {
    CheckAllowed(trigger);
  }
  return Enqueue({trigger.value, std::move(payload), std::move(cancellationToken)});
}

std::string StateMachineCore::Name() const { return TypeName(typeid(*this)); }

void StateMachineCore::CheckAllowed(const Trigger& trigger) const {
  if (!_stateInfo.Instance) {
    throw RuntimeStateMachineException(Format("State Machine '{0}' is not initialized. Use 'Start' method", Name()));
  }
  const std::type_info& state = *_stateInfo.CurrentStateType;
  const auto configuration = _configurations.find(state);
  if (configuration == _configurations.end()) {
    throw ArgumentError(Format("State Machine '{0}' has no configuration for '{1}' state.", Name(), TypeName(state)));
  }
  if (!configuration->second.TargetOf(trigger.value)) {
    throw ArgumentError(Format("State '{0}' is not configured for '{1}' trigger.", TypeName(state), trigger));
  }
}

const std::type_info* StateMachineCore::TargetOf(const Request& request) const {
  if (!request.trigger) return _initialStateType;
  return _stateInfo.Instance ? _configurations.at(*_stateInfo.CurrentStateType).TargetOf(*request.trigger) : nullptr;
}

Task<> StateMachineCore::Enqueue(Request request) {
  // Taken before the request moves into the queue, because serving may remove it from there.
  const Task<> done = request.completion.GetTask();
  _requests.push_back(std::move(request));
  if (_phase == Phase::Idle) ServeRequests().Forget();
  return done;
}

Task<> StateMachineCore::ServeRequests() {
  // Whoever awaits a request resumes inside this loop, and may fire again or end the machine.
  const Lifetime self = GetLifetime();
  // Completing a request can resume code that fires at once, and as the phase is idle then,
  // `Enqueue` starts a nested loop. If that one is still in a transition, this loop ends and
  // leaves it the rest.
  while (self.IsAlive() && _phase == Phase::Idle && !_requests.empty()) {
    const Request request = std::move(_requests.front());
    _requests.pop_front();
    const std::type_info* target = TargetOf(request);

    std::exception_ptr error;
    // A waiting trigger that the present state does not allow is skipped, and its task completes
    // without an error. A start without an initial state goes on, so that `CreateState` reports
    // it.
    if (target || !request.trigger) {
      _runningTrigger = request.trigger;
      try {
        co_await Transition(target, request.payload, request.cancellationToken);
      } catch (const std::exception&) {
        error = std::current_exception();
      } catch (...) {
        request.completion.TrySetCanceled();  // The machine has ended.
        throw;
      }
      _phase = Phase::Idle;
    }
    if (error) request.completion.TrySetException(error);
    request.completion.TrySetResult();
  }
}

template <typename Payload>
Task<> StateMachineCore::RunHooks(Task<> (IStateMachineHook::*step)(Payload, CancellationToken), Payload payload,
                                  CancellationToken token) {
  // Goes by index because a hook added during an await could invalidate iterators.
  for (std::size_t i = 0; i < _hooks.size(); ++i) {
    if (IStateMachineHook* hook = _hooks[i].Get()) co_await (hook->*step)(payload, token);
  }
}

Task<> StateMachineCore::Transition(const std::type_info* target, std::any payload, CancellationToken token) {
  _phase = Phase::Switching;
  co_await ExitCurrentState(target, token);

  // The old state is disposed by now but still on record. If no new one can be made, the next
  // trigger is judged by the old state's configuration.
  const std::shared_ptr<StateBase<>> state = CreateState(target, payload);
  // Recorded before its entry, so a state whose entry fails stays current and the next transition
  // exits it.
  _stateInfo = {state, target};
  const Data::HookEnterPayload entry{*target};
  co_await RunHooks(&IStateMachineHook::OnBeforeEnter, entry, token);
  const Task<> entering = payload.has_value() ? state->EnterWith(payload, token) : state->OnEnter(token);
  co_await entering;
  co_await RunHooks(&IStateMachineHook::OnAfterEnter, entry, token);

  _phase = Phase::Announcing;
  const Lifetime self = GetLifetime();
  // A copy, since a listener may subscribe another or end the machine during the loop.
  const auto listeners = _onStateChanged;
  state->Run();
  for (const auto& listener : listeners) {
    if (self.IsAlive()) listener(*state);
  }
}

Task<> StateMachineCore::ExitCurrentState(const std::type_info* target, CancellationToken token) {
  // After a transition that failed half way, the state on record has already been left.
  const std::shared_ptr<StateBase<>> state = _stateInfo.Instance;
  // Also covers the start, the one case where `target` may be null, before it is dereferenced.
  if (!state || !state->GetLifetime().IsAlive()) co_return;

  const Data::HookExitPayload exit{*_stateInfo.CurrentStateType, *target};
  co_await RunHooks(&IStateMachineHook::OnBeforeExit, exit, token);
  co_await state->OnExit(token);
  co_await RunHooks(&IStateMachineHook::OnAfterExit, exit, token);
  DisposeCurrentState();
}

std::shared_ptr<StateBase<>> StateMachineCore::CreateState(const std::type_info* target,
                                                           const std::any& payload) const {
  const auto configuration = target ? _configurations.find(*target) : _configurations.end();
  if (configuration == _configurations.end() || !configuration->second.StateFactory) {
    throw KeyNotFoundError(Format("'{0}' cannot make the state '{1}'.", Name(), target ? TypeName(*target) : ""));
  }
  auto state = configuration->second.StateFactory->Create();
  // Only an instance can tell what it takes, so a wrong payload is found after the old state has
  // been left.
  if (payload.has_value() && !state->Takes(payload)) {
    throw InvalidCastError(Format("State '{0}' does not take a {1}.", TypeName(*target), FullTypeName(payload.type())));
  }
  return state;
}

void StateMachineCore::DisposeCurrentState() {
  const std::shared_ptr<StateBase<>> state = _stateInfo.Instance;
  if (!state) return;
  // The state's own code may be what ends the machine, so its memory must outlast this call.
  Scene::Current().KeepUntilFrameEnd(state);
  state->Dispose();
}

}  // namespace Quillfen::RuntimeStateMachine::API
