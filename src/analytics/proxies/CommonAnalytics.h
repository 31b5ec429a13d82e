/*
 * Declares the listener that stands between the attribution relay and the analytics service, with
 * the small record that it keeps in persistent storage. One stored flag tells the first
 * attribution from later ones, so changes are heard only once InitializeAsync has read it, and
 * until Dispose.
 */
#pragma once

#include "analytics/proxies/AdjustProxy.h"

namespace Quillfen::Analytics {

/// Reports the first attribution of an installation, and then each later one.
class CommonAnalytics final : public Engine::Object, public Common::IDisposable {
 public:
  CommonAnalytics(AnalyticsService& analyticsService, AdjustProxy& adjustProxy,
                  Storage::Persistent::API::PersistentStorage& persistentStorage, bool isLoggingEnabled);

  Engine::Task<> InitializeAsync();
  // Reaches into the proxy, which must therefore still exist at this point.
  void Dispose() override { _adjustProxy.AttributionChanged.Unsubscribe(this); }

 private:
  struct CommonAnalyticsData {
    // The quoted name is the key in the stored JSON; under another name, flags saved earlier would
    // not be found.
    void Describe(Engine::Fields& fields) { fields("hasReceivedInitialAttribution", hasReceivedInitialAttribution); }

    bool hasReceivedInitialAttribution = false;
  };

  void OnAttributionChanged(const Attribution& attribution);
  Engine::Task<> SaveState();

  AnalyticsService& _analyticsService;
  AdjustProxy& _adjustProxy;
  Storage::Persistent::API::PersistentStorage& _persistentStorage;
  Logging::Logger _logger;
  CommonAnalyticsData _data;
};

namespace CommonAnalyticsFactory {
inline std::shared_ptr<CommonAnalytics> Create(AnalyticsService& analyticsService, AdjustProxy& adjustProxy,
                                               Storage::Persistent::API::PersistentStorage& persistentStorage,
                                               bool isLoggingEnabled) {
  return std::make_shared<CommonAnalytics>(analyticsService, adjustProxy, persistentStorage, isLoggingEnabled);
}
}  // namespace CommonAnalyticsFactory

}  // namespace Quillfen::Analytics
