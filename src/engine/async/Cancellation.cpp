/*
 * Cancels a state once and runs its callbacks in the order they were registered. A source made
 * from a parent's token leaves a callback there that cancels the child, and the child takes it
 * back when it is cancelled or destroyed.
 */
#include "engine/async/Cancellation.h"

#include <utility>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

void Unlink(Detail::CancellationState& state) {
  // Clearing the link first makes a second call do nothing, and a parent that is already gone
  // fails to lock.
  if (const auto parent = std::exchange(state.parent, {}).lock()) {
    std::erase_if(parent->callbacks, [&](const auto& each) { return each.first == state.parentRegistration; });
  }
}

void CancelState(Detail::CancellationState& state) {
  if (state.isCancelled) return;
  // Set before the callbacks run, so one that cancels again returns at once.
  state.isCancelled = true;
  Unlink(state);
  // The loop owns the list it walks, so a child that unlinks itself from its parent meanwhile does
  // not disturb it.
  for (const auto& [registration, callback] : std::exchange(state.callbacks, {})) callback();
}

}  // namespace

Detail::CancellationState::~CancellationState() { Unlink(*this); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

std::uint64_t CancellationToken::Register(std::function<void()> callback) const {
  if (IsCancellationRequested()) {
    callback();
    return 0;
  }
  if (!_state) return 0;
  _state->callbacks.emplace_back(++_state->lastRegistration, std::move(callback));
  return _state->lastRegistration;
}

void CancellationToken::Unregister(std::uint64_t registration) const {
  if (!_state || registration == 0) return;
  std::erase_if(_state->callbacks, [&](const auto& each) { return each.first == registration; });
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<Detail::CancellationState>(); }

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
  // The weak pointer keeps the parent's list from holding the child alive.
  const std::uint64_t registration = parent.Register([child = std::weak_ptr(_token._state)] {
    if (const auto state = child.lock()) CancelState(*state);
  });
  if (registration != 0) {
    _token._state->parent = parent._state;
    _token._state->parentRegistration = registration;
  }
}

void CancellationSource::Cancel() const { CancelState(*_token._state); }

}  // namespace Engine
