#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PackageSettings.h"
#include "analytics/pipeline/DeferredEventsStorage.h"

namespace Quillfen::Analytics {

struct AnalyticsConfiguration : PackageConfiguration {};
struct AnalyticsSettings final : PackageSettings<AnalyticsConfiguration> {};

/// The way to one outside service.
class IAnalyticsProxy : public Common::IDisposable {
 public:
  virtual ConsumerType GetConsumerType() const = 0;
  virtual void TrackEvent(const ProxyAnalyticsEventData& eventData) = 0;
};

/// Sees every event, and may add to it, just before the proxies do.
class IAnalyticsPreProcessor {
 public:
  virtual ~IAnalyticsPreProcessor() = default;
  virtual void PreProcessEvent(AnalyticsEventData& eventData) = 0;
};

/// Hands each event to the proxies that it is meant for. Until the start-up has supplied them, events wait in a queue.
/// Proxies and pre-processors are not owned, and must last for as long as they are registered.
class AnalyticsService final : public Engine::Object, public Common::IDisposable {
 public:
  AnalyticsService(ApplicationFlow::FlowTracker& applicationFlowTracker,
                   Storage::Persistent::API::PersistentStorage& persistentStorage,
                   AnalyticsConfiguration configuration);

  /// Events may be tracked from here on.
  void Initialize();
  /// Registers the proxies and replays the events that waited for them, those of an earlier run first.
  Engine::Task<> CompleteCompositionAsync(std::vector<IAnalyticsProxy*> proxies,
                                          Engine::CancellationToken cancellationToken = {});
  void Dispose() override;

  void TrackEvent(AnalyticsEventData eventData, ConsumerType targetProxies);

  /// Disposing the handle unsubscribes.
  std::shared_ptr<Common::IDisposable> SubscribeAnalyticsPreProcessor(IAnalyticsPreProcessor& preProcessor);
  void UnsubscribeAnalyticsPreProcessor(const IAnalyticsPreProcessor* preProcessor);

  static std::string FormatParameters(const EventParameters& parameters);

 private:
  void RegisterProxy(IAnalyticsProxy& proxy);
  void ReplayDeferredEvents();
  /// Answers the number of proxies reached.
  int Dispatch(AnalyticsEventData& eventData, ConsumerType targetProxies);

  std::vector<IAnalyticsProxy*> _proxies;
  std::vector<IAnalyticsPreProcessor*> _preProcessors;
  ApplicationFlow::FlowTracker& _applicationFlowTracker;
  Storage::Persistent::API::PersistentStorage& _persistentStorage;
  AnalyticsConfiguration _configuration;
  Logging::Logger _logger;
  // These two last from `Initialize` to the end of the replay.
  std::optional<DeferredEventsQueue> _deferredEvents;
  std::optional<DeferredEventsStorage> _deferredEventsStorage;
  bool _isInitialized = false;
};

namespace AnalyticsServiceFactory {
inline std::shared_ptr<AnalyticsService> Create(ApplicationFlow::FlowTracker& applicationFlowTracker,
                                                Storage::Persistent::API::PersistentStorage& persistentStorage,
                                                AnalyticsConfiguration configuration) {
  return std::make_shared<AnalyticsService>(applicationFlowTracker, persistentStorage, configuration);
}
}  // namespace AnalyticsServiceFactory

}  // namespace Quillfen::Analytics
