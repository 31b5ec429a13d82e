#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace Platform {

struct AdjustAttribution {
  std::string TrackerToken;
  std::string TrackerName;
  std::string Network;
  std::string Campaign;
  std::string Adgroup;
  std::string Creative;
  std::string ClickLabel;
  std::string CostType;
  std::optional<double> CostAmount;
  std::string CostCurrency;
  std::string FbInstallReferrer;
};

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Info };

struct AdjustConfig {
  void SetUrlStrategy(std::vector<std::string> domains, bool useSubdomains, bool isDataResidency) {
    UrlStrategy = {std::move(domains), useSubdomains, isDataResidency};
  }

  std::string AppToken;
  AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel LogLevel = AdjustLogLevel::Info;
  bool IsSendingInBackgroundEnabled = false;
  bool IsCostDataInAttributionEnabled = false;
  int AttConsentWaitingInterval = 0;
  std::string ExternalDeviceId;
  std::function<void(const AdjustAttribution&)> AttributionChangedDelegate;
  struct {
    std::vector<std::string> Domains;
    bool UseSubdomains = false;
    bool IsDataResidency = false;
  } UrlStrategy;
};

struct AdjustEvent {
  void AddCallbackParameter(const std::string& key, const std::string& value) { Parameters.Set(key, value); }

  std::string Token;
  Engine::Json Parameters = Engine::Json::Members();
};

/// Stands in for the attribution service. Nothing leaves the machine: events go to the outbox, and the first run of an
/// installation is reported as one organic install. Callbacks arrive in the frames of an `Adjust` in the scene.
class Adjust final : public Engine::Component {
 public:
  static void InitSdk(AdjustConfig config);
  static void TrackEvent(const AdjustEvent& event);
  /// Answered once the service has started.
  static void GetAdid(std::function<void(std::optional<std::string>)> callback);
  static void SetPushToken(const std::string& token);

 private:
  void OnFrame() override;
};

}  // namespace Platform
