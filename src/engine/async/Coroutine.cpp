#include "engine/async/Coroutine.h"

#include <array>
#include <mutex>
#include <new>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COGSPIRE_ADDRESS_SANITIZER 1
#endif
#endif

namespace Engine::Detail {
namespace {

/// Waiting coroutines before the list grows.
constexpr std::size_t kCoroutinesRoom = 1024;

std::vector<Coroutine*>& Coroutines() {
  static std::vector<Coroutine*> coroutines = [] {
    std::vector<Coroutine*> room;
    room.reserve(kCoroutinesRoom);
    return room;
  }();
  return coroutines;
}

class Spares {
 public:
  /// Sizes go up in steps of this; larger ones than the last step are not kept.
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kSizes = 32;
  /// Of each size, at most this many are kept...
  static constexpr std::size_t kMostKept = 128;
  /// ...and of each size up to `kWarmSizes` steps, this many are taken at the start.
  static constexpr std::size_t kTakenAhead = 8;
  static constexpr std::size_t kWarmSizes = 16;

  static std::size_t SizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

  Spares() {
    for (std::size_t sizeClass = 1; sizeClass <= kSizes; ++sizeClass) {
      std::vector<void*>& kept = _kept[sizeClass - 1];
      kept.reserve(kMostKept);
      if (sizeClass > kWarmSizes) continue;
      while (kept.size() < kTakenAhead) kept.push_back(::operator new(sizeClass* kStep));
    }
  }

  void* Take(std::size_t sizeClass) {
    {
      const std::lock_guard lock(_mutex);
      std::vector<void*>& kept = _kept[sizeClass - 1];
      if (!kept.empty()) {
        void* memory = kept.back();
        kept.pop_back();
        return memory;
      }
    }
    return ::operator new(sizeClass* kStep);
  }

  void Keep(void* memory, std::size_t sizeClass) noexcept {
    {
      const std::lock_guard lock(_mutex);
      std::vector<void*>& kept = _kept[sizeClass - 1];
      if (kept.size() < kept.capacity()) return kept.push_back(memory);
    }
    ::operator delete(memory);
  }

 private:
  std::mutex _mutex;
  std::array<std::vector<void*>, kSizes> _kept;
};

/// Never destroyed: the states of tasks that static objects hold may be given back at the very end.
[[maybe_unused]] Spares& TheSpares() {
  static Spares& spares = *new Spares();
  return spares;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
#ifndef COGSPIRE_ADDRESS_SANITIZER  // Which sees a frame used after its end only if it is really freed.
  if (const std::size_t sizeClass = Spares::SizeClass(size); sizeClass > 0 && sizeClass <= Spares::kSizes) {
    return TheSpares().Take(sizeClass);
  }
#endif
  return ::operator new(size);
}

void FramePool::Free(void* memory, [[maybe_unused]] std::size_t size) noexcept {
#ifndef COGSPIRE_ADDRESS_SANITIZER
  if (const std::size_t sizeClass = Spares::SizeClass(size); sizeClass > 0 && sizeClass <= Spares::kSizes) {
    return TheSpares().Keep(memory, sizeClass);
  }
#endif
  ::operator delete(memory);
}

Outcome::~Outcome() {
  if (_error && !_isObserved) Log::Exception(_error, "a task that nobody awaited");
}

void Outcome::RethrowError() {
  if (!_isDone) throw InvalidOperationError("The task has not finished yet.");
  _isObserved = true;
  if (_error) std::rethrow_exception(_error);
}

void Outcome::WhenDone(Continuation continuation) {
  if (_isDone) {
    continuation();
  } else if (!_continuation) {
    _continuation = std::move(continuation);
  } else {
    _moreContinuations.push_back(std::move(continuation));
  }
}

void Outcome::Finish() {
  _isDone = true;
  const Continuation first = std::exchange(_continuation, nullptr);
  const std::vector<Continuation> more = std::exchange(_moreContinuations, {});
  if (first) first();
  for (const auto& continuation : more) continuation();
}

Coroutine::Coroutine(Lifetime owner) : _owner(owner), _place(Coroutines().size()) { Coroutines().push_back(this); }

Coroutine::~Coroutine() {
  std::vector<Coroutine*>& coroutines = Coroutines();
  coroutines[_place] = coroutines.back();
  coroutines[_place]->_place = _place;
  coroutines.pop_back();
}

void Coroutine::UnwindOrphans() {
  const std::vector<Coroutine*>& coroutines = Coroutines();
  // Unwinding reorders the list. An orphan that slips past this walk goes with the next.
  for (std::size_t i = coroutines.size(); i-- > 0;) {
    if (i < coroutines.size() && coroutines[i]->_owner.HasEnded()) coroutines[i]->Resume();
  }
}

void Coroutine::DestroyAll() {
  const std::vector<Coroutine*>& coroutines = Coroutines();
  while (!coroutines.empty()) coroutines.back()->_handle.destroy();
}

std::size_t Coroutine::Count() { return Coroutines().size(); }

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
