#pragma once

#include <optional>
#include <vector>

#include "analytics/pipeline/AnalyticsEventData.h"
#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"

namespace Quillfen::Analytics {

struct DeferredEvent {
  AnalyticsEventData EventData;
  ConsumerType TargetProxies;
};

/// The events that wait for the proxies. Once it is full, whatever else comes is dropped.
class DeferredEventsQueue final : public Common::IDisposable {
 public:
  static constexpr int MaxQueueSize = 50;

  explicit DeferredEventsQueue(bool isLoggingEnabled);

  int Count() const { return static_cast<int>(_events.size()); }
  void EnqueueEvent(AnalyticsEventData eventData, ConsumerType targetProxies);
  void EnqueueEventToFront(AnalyticsEventData eventData, ConsumerType targetProxies);
  std::optional<DeferredEvent> TryDequeue();
  void Clear() { _events.clear(); }
  void CopyEventsTo(std::vector<DeferredEvent>& list) const;
  /// Answers how many it moved.
  int DrainEventsTo(std::vector<DeferredEvent>& list);
  void Dispose() override;

 private:
  void Insert(int place, DeferredEvent event);

  std::vector<DeferredEvent> _events;
  Logging::Logger _logger;
};

}  // namespace Quillfen::Analytics
