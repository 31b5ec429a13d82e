#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/async/Background.h"
#include "engine/async/Waits.h"

namespace Engine {

/// Resumes waiting coroutines at their points of the frame. The runtime owns and drives it.
class Scheduler {
 public:
  static Scheduler& Current();

  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void Add(ResumePoint point, Ref<Detail::Coroutine> coroutine);
  /// Makes the coroutines that wait for the point due; those that start waiting from now on belong to its next turn.
  void MarkDue(ResumePoint point);
  void ResumeDue(ResumePoint point);

  const std::shared_ptr<Mailbox>& GetMailbox() const { return _mailbox; }
  void CollectMail() { _mailbox->Collect(_letters); }
  /// Answers whether there was any.
  bool DeliverMail();

 private:
  struct Queue {
    std::vector<Ref<Detail::Coroutine>> waiting;
    std::vector<Ref<Detail::Coroutine>> due;
  };

  /// Coroutines that wait for one point at once before a queue grows: room for a busy battle, taken at the start.
  static constexpr std::size_t kQueueRoom = 256;

  Queue& QueueOf(ResumePoint point) { return _queues[static_cast<std::size_t>(point)]; }

  std::array<Queue, 3> _queues;
  std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
  std::vector<Mailbox::Letter> _letters;
};

}  // namespace Engine
