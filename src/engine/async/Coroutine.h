#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Ref.h"

// The machinery under `Task`. The game has no use for it.
namespace Engine::Detail {

/// Keeps the memory of the small things that come and go all through a fight, such as coroutines' frames, their tasks'
/// states and tweens, once they are done, by size, for the next ones of that size, so that they ask for no memory. Room
/// for a few of each usual size is taken at the start. Any thread may give memory back.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* memory, std::size_t size) noexcept;
};

/// Gives the memory of a shared state from the pool.
template <typename T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) { return static_cast<T*>(FramePool::Allocate(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { FramePool::Free(memory, count * sizeof(T)); }

  template <typename U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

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
  using Continuation = InlineFunction<void()>;

  void WhenDone(Continuation continuation);
  void Finish();

 private:
  /// A task is nearly always awaited once: that one is kept in place, and only the others in a list.
  Continuation _continuation;
  std::vector<Continuation> _moreContinuations;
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
  /// Asks for the memory of its frame ahead of a `Resume`, so that resuming many need not wait for each.
  void PrefetchFrame() const { __builtin_prefetch(_handle.address()); }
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
