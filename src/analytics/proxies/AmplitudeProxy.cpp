/*
 * Feeds analytics events to the Amplitude SDK. Initialize has to run before events are tracked,
 * since it hands the SDK its key and subscribes to pauses; from then on TrackEvent logs events and
 * each pause asks for an upload. Dispose ends the pause subscription and leaves the SDK itself as
 * it is.
 */
#include "analytics/proxies/AmplitudeProxy.h"

namespace Quillfen::Analytics {

void AmplitudeConfiguration::Describe(Engine::Fields& fields) {
  fields("apiKey", apiKey);
  fields("isCarrierTracked", isCarrierTracked);
  fields("isCountryTracked", isCountryTracked);
  PackageConfiguration::Describe(fields);
}

AmplitudeProxy::AmplitudeProxy(AmplitudeConfiguration configuration,
                               Identity::InstallationTokenProvider& installationToken,
                               ApplicationFlow::FlowTracker& flowTracker)
    : _configuration(std::move(configuration)),
      _installationToken(installationToken),
      _flowTracker(flowTracker),
      _logger(Logging::Logger::GetLogger<AmplitudeProxy>(_configuration.IsLoggingEnabled())) {}

void AmplitudeProxy::Initialize() {
  _amplitude.logging = true;
  _amplitude.init(_configuration.ApiKey(), _installationToken.GetToken().Token);
  // The SDK's options switch tracking off, while the configuration says what is tracked, hence the
  // negation: isCountryTracked = false becomes disableCountry = true.
  _amplitude.setTrackingOptions(
      {{"disableCountry", !_configuration.IsCountryTracked()}, {"disableCarrier", !_configuration.IsCarrierTracked()}});
  _pauseSubscription = _flowTracker.SubscribePause(ApplicationFlow::ImportanceLevel::High, *this);
  _logger.LogInfo("Amplitude Proxy initialized");
}

void AmplitudeProxy::Dispose() {
  // Null when Initialize never ran.
  if (_pauseSubscription) _pauseSubscription->Dispose();
  _logger.LogInfo("Disposed AmplitudeProxy");
}

void AmplitudeProxy::TrackEvent(const ProxyAnalyticsEventData& eventData) {
  _amplitude.logEvent(eventData.EventName, ToJson(eventData.Parameters));
}

Engine::Task<> AmplitudeProxy::HandlePauseAsync(bool isPaused) {
  if (isPaused) {
    _amplitude.uploadEvents();
    _logger.LogInfo("Uploaded events on pause");
  }
  return {};
}

}  // namespace Quillfen::Analytics
