#include "engine/async/Cancellation.h"

#include <utility>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

void CancelState(Detail::CancellationState& state) {
  state.isCancelled = true;
  for (const auto& callback : std::exchange(state.callbacks, {})) callback();
}

}  // namespace

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

void CancellationToken::Register(std::function<void()> callback) const {
  if (IsCancellationRequested()) {
    callback();
  } else if (_state) {
    _state->callbacks.push_back(std::move(callback));
  }
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<Detail::CancellationState>(); }

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
  parent.Register([child = std::weak_ptr(_token._state)] {
    if (const auto state = child.lock()) CancelState(*state);
  });
}

void CancellationSource::Cancel() const { CancelState(*_token._state); }

}  // namespace Engine
