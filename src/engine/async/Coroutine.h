#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

// The machinery under `Task`. The game has no use for it.
namespace Engine::Detail {

/// Unwinds a coroutine whose owner has ended. It is no `std::exception`, so that the coroutine's own handlers, which
/// would touch the owner, do not catch it. Whoever awaits the coroutine sees an ordinary cancellation.
struct OwnerEnded {};

/// How a task ended, and who waits for that.
class Outcome {
 public:
  Outcome() = default;
  Outcome(const Outcome&) = delete;
  Outcome& operator=(const Outcome&) = delete;
  /// Logs a failure that nobody looked at.
  ~Outcome();

  bool IsDone() const { return _isDone; }
  bool HasFailed() const { return _error != nullptr; }
  void SetError(std::exception_ptr error) { _error = std::move(error); }
  void RethrowError();
  void WhenDone(std::function<void()> continuation);
  void Finish();

 private:
  std::vector<std::function<void()>> _continuations;
  std::exception_ptr _error;
  bool _isDone = false;
  bool _isObserved = false;
};

/// The part of a coroutine's promise that does not depend on its result. Whatever a coroutine waits for holds it by a
/// `Ref`, so a frame that has gone is never resumed.
class Coroutine : public Object {
 public:
  /// Unwinds the coroutines whose owners have ended, whatever they wait for.
  static void UnwindOrphans();
  /// Frees every waiting coroutine without resuming it.
  static void DestroyAll();
  static std::size_t Count();

  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;

  void Resume() { _handle.resume(); }
  void ThrowIfOwnerEnded() const {
    if (_owner.HasEnded()) throw OwnerEnded();
  }

 protected:
  explicit Coroutine(Lifetime owner);
  ~Coroutine() override;

  void SetHandle(std::coroutine_handle<> handle) { _handle = handle; }
  static std::exception_ptr CurrentError();

 private:
  std::coroutine_handle<> _handle;
  Lifetime _owner;
  std::size_t _place;
};

/// Something to wait for: it says whether it is over, arranges to resume a coroutine, and gives the result.
template <typename W>
concept Wait = requires(W wait, Ref<Coroutine> coroutine) {
  { wait.IsDone() } -> std::same_as<bool>;
  wait.ResumeWhenDone(coroutine);
  wait.GetResult();
};

template <Wait W>
struct Awaiter {
  bool await_ready() const {
    coroutine.ThrowIfOwnerEnded();
    return wait.IsDone();
  }
  void await_suspend(std::coroutine_handle<>) { wait.ResumeWhenDone(coroutine); }
  auto await_resume() {
    coroutine.ThrowIfOwnerEnded();
    return wait.GetResult();
  }

  W wait;
  Coroutine& coroutine;
};

}  // namespace Engine::Detail
