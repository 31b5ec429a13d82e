/*
 * Passes events on to the Adjust SDK, which knows them by token and not by name. `Initialize`
 * builds the SDK's configuration and starts it; after that, each event is matched to its token,
 * its parameters are turned into text, and it is sent. Events without a usable token are logged
 * and dropped.
 */
#include "analytics/proxies/AdjustProxy.h"

#include "engine/scene/SceneObject.h"

namespace Quillfen::Analytics {

using namespace Platform;

namespace {

// Turns any kind of parameter into the text that the SDK takes. Flags arrive wrapped in JSON, so
// they are unwrapped first; other JSON is dumped as it is.
struct ParameterText {
  std::string operator()(const Engine::Json& value) const {
    // The test asks whether the value is a flag at all, not whether it is true, so `false` is
    // written out as well.
    return value.AsBool() ? Engine::ToString(*value.AsBool()) : value.Dump();
  }
  std::string operator()(const auto& value) const { return Engine::ToString(value); }
};

}  // namespace

AdjustProxy::AdjustProxy(AdjustConfiguration configuration, Identity::InstallationTokenProvider& installationToken)
    : _configuration(std::move(configuration)),
      _logger(Logging::Logger::GetLogger<AdjustProxy>(_configuration.IsLoggingEnabled())),
      _installationToken(installationToken) {}

void AdjustProxy::Initialize() {
  const std::string& appToken = _configuration.AndroidAppToken();
  std::string installationToken = _installationToken.GetToken().Token;
  // The scene object carries the `Adjust` component and is in place before the SDK starts.
  _adjustObject = Engine::SceneObject::Create("Adjust");
  _adjustObject->AddComponent<Adjust>();

  AdjustConfig config{.AppToken = appToken,
                      .Environment = AdjustEnvironment::Production,
                      .LogLevel = AdjustLogLevel::Verbose,
                      .IsSendingInBackgroundEnabled = _configuration.IsSendingInBackgroundEnabled(),
                      .IsCostDataInAttributionEnabled = _configuration.IsCostDataInAttributionEnabled(),
                      .AttConsentWaitingInterval = _configuration.AttConsentWaitingInterval(),
                      .ExternalDeviceId = std::move(installationToken),
                      .AttributionChangedDelegate = [self = Engine::Ref(this)](const AdjustAttribution& attribution) {
                        // The SDK keeps this callback, so the proxy is reached through a reference
                        // that is tested before each use.
                        if (self) self->OnAttributionChanged(attribution);
                      }};
  // The strategy has to be set before `InitSdk`, which takes the finished configuration away.
  if (!_configuration.UrlStrategyDomains().empty()) {
    config.SetUrlStrategy(_configuration.UrlStrategyDomains(), _configuration.UrlStrategySubdomains(),
                          _configuration.UrlStrategyDataResidency());
  }
  Adjust::InitSdk(std::move(config));
  _logger.LogInfo("Adjust Proxy initialized");
}

void AdjustProxy::Dispose() {
  // Listeners are dropped before the scene object that carries the SDK component is destroyed.
  AttributionChanged.Clear();
  Engine::Destroy(_adjustObject);
}

void AdjustProxy::TrackEvent(const ProxyAnalyticsEventData& eventData) {
  const std::string* token = _configuration.TryGetEventToken(eventData.EventName);
  if (!token) {
    return _logger.LogWarning("No event token mapping found for event name: {0}. Event will not be tracked.",
                              eventData.EventName);
  }
  // A mapping without a token gets a warning of its own, which tells a gap in the settings from an
  // event that was never mapped.
  if (token->empty()) {
    return _logger.LogWarning(
        "Found a mapping for event name: {0}, but the platform-specific token is empty. Event will not be tracked.",
        eventData.EventName);
  }

  AdjustEvent event{*token};
  for (const auto& [key, value] : eventData.Parameters)
    event.AddCallbackParameter(key, std::visit(ParameterText(), value));
  Adjust::TrackEvent(event);
}

void AdjustProxy::GetAdId(std::function<void(std::optional<std::string>)> callback) const {
  // An empty callback has no one to answer, so the SDK is not asked.
  if (callback) Adjust::GetAdid(std::move(callback));
}

}  // namespace Quillfen::Analytics
