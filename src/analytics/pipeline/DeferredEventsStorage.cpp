/*
 * Carries waiting events over from one run to the next through a single stored entry. A pause
 * drains the queue and merges it with what is stored; the restore puts the stored events in front
 * of the queue and deletes the entry. Saves are chained one behind another, the restore waits for
 * the last of them, and no save starts while the restore is running.
 */
#include "analytics/pipeline/DeferredEventsStorage.h"

#include "analytics/pipeline/DeferredEventConverter.h"
#include "framework/pools/PooledList.h"
#include "shell/storage/PersistentStorage.h"

namespace Quillfen::Analytics {

using Storage::Persistent::API::OperationPriority;
using Storage::Persistent::API::OperationResult;

namespace {

std::string Serialize(const std::vector<DeferredEvent>& older, const std::vector<DeferredEvent>& newer) {
  Engine::Json::Array entries;
  for (const auto* events : {&older, &newer}) {
    for (const DeferredEvent& event : *events) entries.push_back(DeferredEventConverter::Write(event));
  }
  if (std::ssize(entries) > DeferredEventsQueue::MaxQueueSize) {
    // Older events come first in the list, so the cut falls on them: 48 stored and 5 new make 53,
    // and the first 3 are erased.
    entries.erase(entries.begin(), entries.end() - DeferredEventsQueue::MaxQueueSize);
  }
  return Engine::Json(std::move(entries)).Dump();
}

bool HasContent(const OperationResult& result) { return result.IsCompleted && !result.Content.empty(); }

}  // namespace

void DeferredEventsStorage::Initialize(bool isLoggingEnabled) {
  _logger = Logging::Logger::GetLogger<DeferredEventsStorage>(isLoggingEnabled);
  _pauseSubscription = _flowTracker.SubscribePause(ApplicationFlow::ImportanceLevel::Normal, *this);
}

Engine::Task<> DeferredEventsStorage::HandlePauseAsync(bool isPaused) {
  // A resume needs no work and gets an empty task.
  return isPaused ? SaveDeferredEventsAsync() : Engine::Task<>();
}

Engine::Task<> DeferredEventsStorage::SaveDeferredEventsAsync() {
  // During the restore the events are safest where they are: the entry is about to go, and the replay comes next.
  if (!_restoration.IsDone()) return {};
  // Each save waits for the one before. If two ran together, both could read the same stored list,
  // and the later write would lose the events of the earlier one.
  return _lastSave = SaveAfter(_lastSave);
}

Engine::Task<> DeferredEventsStorage::SaveAfter(Engine::Task<> previousSave) {
  co_await previousSave;
  // Counted after the wait, because the earlier save may have emptied the queue.
  if (_deferredEvents.Count() == 0) co_return;

  Tools::Pools::PooledList<DeferredEvent> drained;
  // Drained before the read, so events tracked during the storage calls stay in the queue for the
  // next save.
  const int count = _deferredEvents.DrainEventsTo(*drained);
  try {
    const OperationResult stored = co_await _storage.ReadAsync(StorageKey, OperationPriority::High);
    auto older = HasContent(stored) ? Deserialize(stored.Content) : std::nullopt;
    // With nothing stored, or content that does not parse, the merge starts from an empty list.
    if (!older) older.emplace();
    const OperationResult written =
        co_await _storage.WriteAsync(StorageKey, Serialize(*older, *drained), OperationPriority::High);
    if (written.IsCompleted) co_return;
    _logger.LogWarning("Failed to save deferred events, restored {0} events to queue", count);
  } catch (const std::exception& error) {
    _logger.LogError("Exception during deferred events save: {0}. Restored {1} events to queue", error.what(), count);
  }
  // Reached only when the write did not complete or something threw. The events return ahead of
  // those queued in the meantime, as far as the queue has room.
  PutInFront(*drained);
}

Engine::Task<> DeferredEventsStorage::RestoreEventsAsync(Engine::CancellationToken cancellationToken) {
  // The task is kept so that a pause can tell whether the restore is still running.
  return _restoration = Restore(std::move(cancellationToken));
}

Engine::Task<> DeferredEventsStorage::Restore(Engine::CancellationToken cancellationToken) {
  co_await _lastSave;
  const OperationResult stored = co_await _storage.ReadAsync(StorageKey, OperationPriority::High, cancellationToken);
  if (!HasContent(stored)) co_return;
  auto events = Deserialize(stored.Content);
  if (!events) co_return;

  // The queue takes the events before their entry is deleted, so a delete that throws does not
  // cost this run its events.
  PutInFront(*events);
  co_await _storage.DeleteAsync(StorageKey, OperationPriority::High, cancellationToken);
  // Only the events' contents were moved away; the list still has its length.
  _logger.LogInfo("Successfully restored and cleared {0} deferred events from storage", events->size());
}

std::optional<std::vector<DeferredEvent>> DeferredEventsStorage::Deserialize(const std::string& content) const {
  try {
    const Engine::Json list = Engine::Json::Parse(content);
    if (list.IsNull()) {
      _logger.LogWarning("Failed to deserialize deferred events: events list is null");
      return std::nullopt;
    }
    // Joins the path of malformed text: the handler below logs it and answers with nothing.
    if (!list.AsArray()) throw Engine::FormatError("The content is not a list.");

    std::vector<DeferredEvent> events;
    for (const Engine::Json& entry : *list.AsArray()) {
      // An entry that cannot be read is left out by itself, and the others are kept.
      if (auto event = DeferredEventConverter::Read(entry)) events.push_back(std::move(*event));
    }
    return events;
  } catch (const Engine::FormatError& error) {
    _logger.LogError("Failed to deserialize deferred events: {0}", error.what());
    return std::nullopt;
  }
}

void DeferredEventsStorage::PutInFront(std::vector<DeferredEvent>& events) {
  // Walks backwards because each insertion goes to the very front. For A, B, C before X, the queue
  // grows as C X, B C X, A B C X. If it fills up on the way, the oldest are the ones left out.
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    _deferredEvents.EnqueueEventToFront(std::move(event->EventData), event->TargetProxies);
  }
}

void DeferredEventsStorage::Dispose() {
  // Unsubscribing comes first, so that no new pause reaches a queue whose list has been given
  // back. There is no subscription if `Initialize` was never called.
  if (_pauseSubscription) _pauseSubscription->Dispose();
  _deferredEvents.Dispose();
  _logger.LogInfo("DeferredEventsStorage disposed and unsubscribed from flow tracker");
}

}  // namespace Quillfen::Analytics
