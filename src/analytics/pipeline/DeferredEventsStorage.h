#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/pipeline/DeferredEventsQueue.h"
#include "analytics/sessions/FlowTracker.h"

namespace Quillfen::Storage::Persistent::API {
class PersistentStorage;
}

namespace Quillfen::Analytics {

/// Moves the waiting events into the file store at a pause, and back in front of the queue for the replay.
class DeferredEventsStorage final : public Engine::Object,
                                    public ApplicationFlow::IPauseSubscription,
                                    public Common::IDisposable {
 public:
  static constexpr char StorageKey[] = "deferred_events";

  DeferredEventsStorage(DeferredEventsQueue& deferredEvents, ApplicationFlow::FlowTracker& flowTracker,
                        Storage::Persistent::API::PersistentStorage& storage)
      : _deferredEvents(deferredEvents), _storage(storage), _flowTracker(flowTracker) {}

  void Initialize(bool isLoggingEnabled);
  Engine::Task<> HandlePauseAsync(bool isPaused) override;
  /// Adds the queue's events to those already stored. Beyond the queue's limit the oldest are dropped.
  Engine::Task<> SaveDeferredEventsAsync();
  Engine::Task<> RestoreEventsAsync(Engine::CancellationToken cancellationToken);
  void Dispose() override;

 private:
  Engine::Task<> SaveAfter(Engine::Task<> previousSave);
  Engine::Task<> Restore(Engine::CancellationToken cancellationToken);
  std::optional<std::vector<DeferredEvent>> Deserialize(const std::string& content) const;
  void PutInFront(std::vector<DeferredEvent>& events);

  DeferredEventsQueue& _deferredEvents;
  Storage::Persistent::API::PersistentStorage& _storage;
  ApplicationFlow::FlowTracker& _flowTracker;
  Logging::Logger _logger = Logging::Logger::GetLogger<DeferredEventsStorage>(false);
  std::shared_ptr<Common::IDisposable> _pauseSubscription;
  // Each of these reads the entry and then changes it, so they must never overlap.
  Engine::Task<> _lastSave;
  Engine::Task<> _restoration;
};

}  // namespace Quillfen::Analytics
