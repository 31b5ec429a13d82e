#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"
#include "engine/core/Errors.h"

namespace Engine {
namespace Detail {
template <typename T>
struct TaskState : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <typename T>
std::shared_ptr<TaskState<T>> MakeTaskState() {
  return std::allocate_shared<TaskState<T>>(PoolAllocator<TaskState<T>>());
}
}  // namespace Detail

/// The result of an operation that may take frames. A coroutine that returns one starts at once, runs to its first
/// real wait, and resumes only on the main thread. Copies share the one result, and any of them may be awaited.
///
/// A member coroutine is tied to its object, which must be an `Object`: once that has ended, the coroutine is unwound
/// instead of resumed, and its task is cancelled. Coroutines take their arguments by value, catch `std::exception`
/// rather than everything, and are never capturing lambdas.
template <typename T = void>
class [[nodiscard]] Task {
 public:
  /// A task that has already finished, with a default result.
  Task() = default;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

  bool IsDone() const { return !_state || _state->IsDone(); }
  /// Done, by an error or a cancellation.
  bool HasFailed() const { return _state && _state->IsDone() && _state->HasFailed(); }

  /// The result of a task that is done; throws its error if it failed.
  T GetResult() const {
    if (_state) _state->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        if (!_state) return T();
      }
      return *_state->value;
    }
  }

  /// Lets the task run on without waiting for it. If it fails, the error is logged.
  void Forget() const {}

  void ResumeWhenDone(Ref<Detail::Coroutine> coroutine) const {
    _state->WhenDone([coroutine] {
      if (coroutine) coroutine->Resume();
    });
  }

 private:
  std::shared_ptr<Detail::TaskState<T>> _state;
};

/// Makes a task that is finished by hand, on the main thread. Whoever awaits it resumes inside the finishing call.
/// Only the first finish counts; each answers whether it was that one.
template <typename T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->IsDone(); }

  template <typename... Value>
  bool TrySetResult(Value&&... value) const {
    if (IsDone()) return false;
    _state->value.emplace(std::forward<Value>(value)...);
    return Finish();
  }

  bool TrySetException(std::exception_ptr error) const {
    if (IsDone()) return false;
    _state->SetError(std::move(error));
    return Finish();
  }

  bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

 private:
  bool Finish() const {
    const auto state = _state;  // A continuation may destroy this source.
    state->Finish();
    return true;
  }

  std::shared_ptr<Detail::TaskState<T>> _state = Detail::MakeTaskState<T>();
};

namespace Detail {

template <typename T>
class PromiseBase : public Coroutine {
 public:
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { _state->SetError(CurrentError()); }

  auto final_suspend() noexcept {
    // The frame is freed before the continuations run, so a finished coroutine is never seen as a waiting one.
    struct Finisher : std::suspend_always {
      void await_suspend(std::coroutine_handle<> handle) noexcept { promise.Conclude(handle); }
      PromiseBase& promise;
    };
    return Finisher{{}, *this};
  }

  template <Wait W>
  Awaiter<W> await_transform(W wait) {
    return {std::move(wait), *this};
  }

 protected:
  using Coroutine::Coroutine;

  std::shared_ptr<TaskState<T>> _state = MakeTaskState<T>();

 private:
  // Inlined into the coroutine, its local could be placed in the very frame that it frees.
  [[gnu::noinline]] void Conclude(std::coroutine_handle<> handle) noexcept {
    const auto state = std::move(_state);
    handle.destroy();
    state->Finish();
  }
};

template <typename T>
struct ReturningPromise : PromiseBase<T> {
  explicit ReturningPromise(Lifetime owner) : PromiseBase<T>(owner) {}
  void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
  explicit ReturningPromise(Lifetime owner) : PromiseBase<void>(owner) {}
  void return_void() {}
};

template <typename T>
struct Promise final : ReturningPromise<T> {
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

  Promise() : ReturningPromise<T>(Lifetime()) {}
  template <typename First, typename... Rest>
  explicit Promise(First& first, Rest&...) : ReturningPromise<T>(OwnerOf(first)) {}

  Task<T> get_return_object() {
    this->SetHandle(std::coroutine_handle<Promise>::from_promise(*this));
    return Task<T>(this->_state);
  }

  template <typename First>
  static Lifetime OwnerOf(First& first) {
    if constexpr (std::is_base_of_v<Object, First>) {
      return first.GetLifetime();
    } else {
      return {};
    }
  }
};

template <typename First = void, typename...>
constexpr bool CanOutliveItsObject() {
  if constexpr (std::is_reference_v<First>) {
    using Owner = std::remove_cvref_t<First>;
    return !std::is_base_of_v<Object, Owner> && !std::is_empty_v<Owner>;
  } else {
    return false;
  }
}

}  // namespace Detail

/// Finishes once all the tasks have; then throws the first of their errors, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

template <typename T>
Task<> WithoutResult(Task<T> task) {
  co_await task;
}

template <typename... T>
Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<>>{WithoutResult(std::move(tasks))...});
}

template <typename T>
Task<T> FromResult(T value) {
  co_return value;
}

}  // namespace Engine

template <typename T, typename... Args>
struct std::coroutine_traits<Engine::Task<T>, Args...> {
  static_assert(!Engine::Detail::CanOutliveItsObject<Args...>(),
                "Derive the class of a member coroutine from Engine::Object, and pass other arguments by value.");
  using promise_type = Engine::Detail::Promise<T>;
};
