/*
 * Connects the analytics pipeline to the Amplitude SDK through two independent adapters, one for
 * events and one for user properties. Both work on the instance that
 * Platform::Amplitude::getInstance() returns, so events and properties meet there. The event
 * adapter is the one that initializes this instance, from a configuration that it owns; the
 * property adapter holds no state and does no setup.
 */
#pragma once

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/sessions/FlowTracker.h"
#include "analytics/userproperties/UserPropertiesService.h"
#include "platform/Amplitude.h"
#include "shell/identity/InstallationTokenProvider.h"

namespace Quillfen::Analytics {

struct AmplitudeConfiguration : PackageConfiguration {
  void Describe(Engine::Fields& fields);

  const std::string& ApiKey() const { return apiKey; }
  bool IsCarrierTracked() const { return isCarrierTracked; }
  bool IsCountryTracked() const { return isCountryTracked; }
  // Constant: no field feeds it, so the proxy's logger is created enabled under every
  // configuration.
  bool IsLoggingEnabled() const { return true; }

  std::string apiKey;
  // Both flags start out true, so carrier and country are tracked unless the configuration turns
  // them off.
  bool isCarrierTracked = true;
  bool isCountryTracked = true;
};

struct AmplitudeSettings final : PackageSettings<AmplitudeConfiguration> {};

/// Hands events to the product-analytics service, and has it upload them whenever the application pauses.
class AmplitudeProxy final : public Engine::Object, public IAnalyticsProxy, public ApplicationFlow::IPauseSubscription {
 public:
  AmplitudeProxy(AmplitudeConfiguration configuration, Identity::InstallationTokenProvider& installationToken,
                 ApplicationFlow::FlowTracker& flowTracker);

  void Initialize();
  void Dispose() override;

  ConsumerType GetConsumerType() const override { return ConsumerType::Amplitude; }
  void TrackEvent(const ProxyAnalyticsEventData& eventData) override;
  // Acts on isPaused = true alone; coming back does nothing.
  Engine::Task<> HandlePauseAsync(bool isPaused) override;

 private:
  AmplitudeConfiguration _configuration;
  // Held by reference, like the flow tracker: both must outlive this proxy.
  Identity::InstallationTokenProvider& _installationToken;
  ApplicationFlow::FlowTracker& _flowTracker;
  Logging::Logger _logger;
  Platform::Amplitude& _amplitude = Platform::Amplitude::getInstance();
  // The pause calls stop when this handle is disposed, not when it is merely dropped.
  std::shared_ptr<Common::IDisposable> _pauseSubscription;
};

class AmplitudeUserPropertiesProxy final : public UserProperties::IUserPropertiesProxy {
 public:
  // Each overload converts its value to Json on the way into Set, so a bool stays a bool and a
  // number stays a number.
  void SetUserProperty(const std::string& key, bool value) override { Set(key, value); }
  void SetUserProperty(const std::string& key, double value) override { Set(key, value); }
  void SetUserProperty(const std::string& key, float value) override { Set(key, value); }
  void SetUserProperty(const std::string& key, int value) override { Set(key, value); }
  void SetUserProperty(const std::string& key, std::int64_t value) override { Set(key, value); }
  void SetUserProperty(const std::string& key, const std::string& value) override { Set(key, value); }
  void RemoveUserProperty(const std::string& key) override {
    Platform::Amplitude::getInstance().unsetUserProperty(key);
  }

 private:
  // Takes the Json by value so that the temporary made by the overloads can be moved on instead of
  // copied.
  static void Set(const std::string& key, Engine::Json value) {
    Platform::Amplitude::getInstance().setUserProperty(key, std::move(value));
  }
};

namespace AmplitudeProxyFactory {
inline std::shared_ptr<AmplitudeProxy> Create(AmplitudeConfiguration configuration,
                                              Identity::InstallationTokenProvider& installationToken,
                                              ApplicationFlow::FlowTracker& flowTracker) {
  return std::make_shared<AmplitudeProxy>(std::move(configuration), installationToken, flowTracker);
}
}  // namespace AmplitudeProxyFactory

namespace AmplitudeUserPropertiesProxyFactory {
inline std::shared_ptr<AmplitudeUserPropertiesProxy> Create() {
  return std::make_shared<AmplitudeUserPropertiesProxy>();
}
}  // namespace AmplitudeUserPropertiesProxyFactory

}  // namespace Quillfen::Analytics
