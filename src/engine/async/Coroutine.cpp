#include "engine/async/Coroutine.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine::Detail {
namespace {

std::vector<Coroutine*> coroutines;

}  // namespace

Outcome::~Outcome() {
  if (_error && !_isObserved) Log::Exception(_error, "a task that nobody awaited");
}

void Outcome::RethrowError() {
  if (!_isDone) throw InvalidOperationError("The task has not finished yet.");
  _isObserved = true;
  if (_error) std::rethrow_exception(_error);
}

void Outcome::WhenDone(std::function<void()> continuation) {
  if (_isDone) {
    continuation();
  } else {
    _continuations.push_back(std::move(continuation));
  }
}

void Outcome::Finish() {
  _isDone = true;
  for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

Coroutine::Coroutine(Lifetime owner) : _owner(owner), _place(coroutines.size()) { coroutines.push_back(this); }

Coroutine::~Coroutine() {
  coroutines[_place] = coroutines.back();
  coroutines[_place]->_place = _place;
  coroutines.pop_back();
}

void Coroutine::UnwindOrphans() {
  // Unwinding reorders the list. An orphan that slips past this walk goes with the next.
  for (std::size_t i = coroutines.size(); i-- > 0;) {
    if (i < coroutines.size() && coroutines[i]->_owner.HasEnded()) coroutines[i]->Resume();
  }
}

void Coroutine::DestroyAll() {
  while (!coroutines.empty()) coroutines.back()->_handle.destroy();
}

std::size_t Coroutine::Count() { return coroutines.size(); }

std::exception_ptr Coroutine::CurrentError() {
  try {
    throw;
  } catch (const OwnerEnded&) {
    return std::make_exception_ptr(OperationCanceledError());
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace Engine::Detail
