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
  Detail::Coroutine::DestroyAll();
  current = nullptr;
}

void Scheduler::Add(ResumePoint point, Ref<Detail::Coroutine> coroutine) {
  QueueOf(point).waiting.push_back(coroutine);
}

void Scheduler::MarkDue(ResumePoint point) {
  Queue& queue = QueueOf(point);
  queue.due.insert(queue.due.end(), queue.waiting.begin(), queue.waiting.end());
  queue.waiting.clear();
}

void Scheduler::ResumeDue(ResumePoint point) {
  Queue& queue = QueueOf(point);
  for (const auto& coroutine : queue.due) {
    if (coroutine) coroutine->Resume();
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
