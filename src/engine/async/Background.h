#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

enum class BackgroundKind {
  /// The application does not exit before it is done: a file write.
  Durable,
  /// The exit leaves it behind: a web request.
  Abandonable,
};

/// Carries the results of other threads to the main thread. It outlives the runtime for as long as a thread holds it.
class Mailbox {
 public:
  using Ticket = std::uint64_t;
  using Letter = std::function<void()>;

  Ticket Expect(BackgroundKind kind);
  void Post(Ticket ticket, Letter letter);
  /// Blocks until everything expected has been posted, or just the durable operations.
  void WaitForAll(bool durableOnly);
  /// What has arrived, in the order it was expected, so that a race between threads does not change the game.
  void Collect(std::vector<Letter>& letters);

 private:
  std::mutex _mutex;
  std::condition_variable _posted;
  std::map<Ticket, BackgroundKind> _expected;
  std::map<Ticket, Letter> _arrived;
  Ticket _nextTicket = 0;
};

namespace Detail {
std::shared_ptr<Mailbox> CurrentMailbox();
}

/// Makes a task that another thread finishes. Make it and take its task on the main thread, then hand it over; the
/// task finishes on the main thread in a later frame. Dropping it unfinished cancels the task.
template <typename T = void>
class BackgroundCompletion {
 public:
  explicit BackgroundCompletion(BackgroundKind kind)
      : _mailbox(Detail::CurrentMailbox()), _ticket(_mailbox->Expect(kind)) {}
  BackgroundCompletion(BackgroundCompletion&&) noexcept = default;
  BackgroundCompletion& operator=(BackgroundCompletion&&) = delete;
  ~BackgroundCompletion() {
    Post([](const CompletionSource<T>& source) { source.TrySetCanceled(); });
  }

  Task<T> GetTask() const { return _source.GetTask(); }

  template <typename... Value>
  void SetResult(Value... value) {
    Post([... value = std::move(value)](const CompletionSource<T>& source) { source.TrySetResult(value...); });
  }

  void SetException(std::exception_ptr error) {
    Post([error](const CompletionSource<T>& source) { source.TrySetException(error); });
  }

 private:
  void Post(auto finish) {
    if (!_mailbox) return;
    std::exchange(_mailbox, nullptr)->Post(_ticket, [source = std::move(_source), finish = std::move(finish)] {
      finish(source);
    });
  }

  std::shared_ptr<Mailbox> _mailbox;
  Mailbox::Ticket _ticket;
  CompletionSource<T> _source;
};

}  // namespace Engine
