/*
 * Moves coroutines from waiting to due and then resumes them, with a pair of lists for each point
 * of the frame. `MarkDue` has to come before `ResumeDue`, which walks only the due list.
 */
#include "engine/async/Scheduler.h"

namespace Engine {
namespace {

Scheduler* current = nullptr;

}  // namespace

Scheduler& Scheduler::Current() {
  if (!current) throw InvalidOperationError("Nothing can be waited for without a runtime.");
  return *current;
}

Scheduler::Scheduler() {
  current = this;
  for (Queue& queue : _queues) {
    queue.waiting.reserve(kQueueRoom);
    queue.due.reserve(kQueueRoom);
  }
}

Scheduler::~Scheduler() {
  // While `current` is still set, so that code run by the dying frames can reach the scheduler.
  Detail::Coroutine::DestroyAll();
  current = nullptr;
}

void Scheduler::Add(ResumePoint point, Ref<Detail::Coroutine> coroutine) {
  QueueOf(point).waiting.push_back(coroutine);
}

void Scheduler::MarkDue(ResumePoint point) {
  Queue& queue = QueueOf(point);
  // Appended, so that coroutines marked earlier and not yet resumed keep their turn.
  queue.due.insert(queue.due.end(), queue.waiting.begin(), queue.waiting.end());
  queue.waiting.clear();
}

void Scheduler::ResumeDue(ResumePoint point) {
  Queue& queue = QueueOf(point);
  // Each coroutine, and then its frame, is asked for a few ahead.
  constexpr std::size_t kLookAhead = 4;
  const std::vector<Ref<Detail::Coroutine>>& due = queue.due;
  // A coroutine that waits again while it is resumed goes into `waiting`, so this walk does not
  // meet it twice.
  for (std::size_t i = 0, count = due.size(); i < count; ++i) {
    if (i + 2 * kLookAhead < count) __builtin_prefetch(due[i + 2 * kLookAhead].Get());
    if (i + kLookAhead < count) {
      if (const Detail::Coroutine* ahead = due[i + kLookAhead].Get()) ahead->PrefetchFrame();
    }
    if (due[i]) due[i]->Resume();
  }
  queue.due.clear();
}

bool Scheduler::DeliverMail() {
  const bool hadMail = !_letters.empty();
  for (const auto& letter : _letters) letter();
  _letters.clear();
  return hadMail;
}

}  // namespace Engine
