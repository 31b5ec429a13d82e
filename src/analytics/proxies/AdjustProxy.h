#pragma once

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/proxies/AdjustConfiguration.h"
#include "engine/core/Event.h"
#include "platform/Adjust.h"
#include "shell/identity/InstallationTokenProvider.h"

namespace Quillfen::Analytics {

/// What brought the player to the game.
struct Attribution : Platform::AdjustAttribution {};

/// Starts the attribution service, relays what it finds out, and hands it the events that it has tokens for.
class AdjustProxy final : public Engine::Object, public IAnalyticsProxy {
 public:
  Engine::Event<const Attribution&> AttributionChanged;

  AdjustProxy(AdjustConfiguration configuration, Identity::InstallationTokenProvider& installationToken);

  void Initialize();
  void Dispose() override;

  ConsumerType GetConsumerType() const override { return ConsumerType::Adjust; }
  void TrackEvent(const ProxyAnalyticsEventData& eventData) override;
  /// The service's id for this device, possibly in a later frame.
  void GetAdId(std::function<void(std::optional<std::string>)> callback) const;
  void SetPushToken(const std::string& pushToken) const { Platform::Adjust::SetPushToken(pushToken); }

 private:
  void OnAttributionChanged(const Platform::AdjustAttribution& attribution) { AttributionChanged.Raise({attribution}); }

  Engine::Ref<Engine::SceneObject> _adjustObject;
  AdjustConfiguration _configuration;
  Logging::Logger _logger;
  Identity::InstallationTokenProvider& _installationToken;
};

namespace AdjustProxyFactory {
inline std::shared_ptr<AdjustProxy> Create(AdjustConfiguration configuration,
                                           Identity::InstallationTokenProvider& installationToken) {
  return std::make_shared<AdjustProxy>(std::move(configuration), installationToken);
}
}  // namespace AdjustProxyFactory

}  // namespace Quillfen::Analytics
