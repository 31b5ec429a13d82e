/*
 * Keeps waiting events in order in a pooled list, the oldest at the front. Both ways of adding
 * pass through one insertion, so the size limit holds at either end.
 */
#include "analytics/pipeline/DeferredEventsQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/pools/CollectionPools.h"

namespace Quillfen::Analytics {

using EventListPool = Tools::Pools::ListPool<DeferredEvent>;

DeferredEventsQueue::DeferredEventsQueue(bool isLoggingEnabled)
    : _events(EventListPool::Get()), _logger(Logging::Logger::GetLogger<DeferredEventsQueue>(isLoggingEnabled)) {}

void DeferredEventsQueue::EnqueueEvent(AnalyticsEventData eventData, ConsumerType targetProxies) {
  Insert(Count(), {std::move(eventData), targetProxies});
}

void DeferredEventsQueue::EnqueueEventToFront(AnalyticsEventData eventData, ConsumerType targetProxies) {
  Insert(0, {std::move(eventData), targetProxies});
}

void DeferredEventsQueue::Insert(int place, DeferredEvent event) {
  // At 50 events the newcomer is refused, even at the front; nothing already waiting is pushed
  // out.
  if (Count() >= MaxQueueSize) {
    _logger.LogWarning("Deferred events queue is full, skipping event. Maximum size is {0}", MaxQueueSize);
    return;
  }
  _events.insert(_events.begin() + place, std::move(event));
}

std::optional<DeferredEvent> DeferredEventsQueue::TryDequeue() {
  if (_events.empty()) return std::nullopt;
  // Moved out before the erase, which would otherwise destroy the event.
  DeferredEvent front = std::move(_events.front());
  _events.erase(_events.begin());
  return front;
}

void DeferredEventsQueue::CopyEventsTo(std::vector<DeferredEvent>& list) const {
  for (const auto& [eventData, targetProxies] : _events) {
    // An event cannot be copied, so a new one is built under the same name, with a pooled
    // dictionary of its own.
    AnalyticsEventData copy(eventData.EventName());
    for (const auto& [key, value] : eventData.GetParameters()) copy.AddParameter(key, value);
    list.push_back({std::move(copy), targetProxies});
  }
}

int DeferredEventsQueue::DrainEventsTo(std::vector<DeferredEvent>& list) {
  const int count = Count();
  std::ranges::move(_events, std::back_inserter(list));
  // Moving leaves emptied events behind in the list. They have to go, and the count has to be
  // taken before that.
  Clear();
  return count;
}

// The exchange leaves a valid empty list in place of the one given back.
void DeferredEventsQueue::Dispose() { EventListPool::Release(std::exchange(_events, {})); }

}  // namespace Quillfen::Analytics
