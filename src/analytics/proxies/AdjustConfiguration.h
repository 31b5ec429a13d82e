/*
 * Holds the settings for the Adjust proxy and answers which token belongs to an event. The public
 * fields carry the defaults and are named one by one in `Describe`, while the private table is
 * derived from the mappings and is not described.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/PackageSettings.h"

namespace Quillfen::Analytics {

/// What the attribution service calls one of our events.
struct EventTokenMapping {
  void Describe(Engine::Fields& fields);

  const std::string& EventName() const { return eventName; }
  const std::string& AndroidToken() const { return androidToken; }
  const std::string& IOSToken() const { return iosToken; }

  std::string eventName;
  std::string androidToken;
  std::string iosToken;
};

struct AdjustConfiguration : PackageConfiguration {
  void Describe(Engine::Fields& fields);

  const std::string& IOSAppToken() const { return iosAppToken; }
  const std::string& AndroidAppToken() const { return androidAppToken; }
  bool IsSendingInBackgroundEnabled() const { return isSendingInBackgroundEnabled; }
  bool IsCostDataInAttributionEnabled() const { return isCostDataInAttributionEnabled; }
  int AttConsentWaitingInterval() const { return attConsentWaitingInterval; }
  const std::vector<std::string>& UrlStrategyDomains() const { return urlStrategyDomains; }
  bool UrlStrategySubdomains() const { return urlStrategySubdomains; }
  bool UrlStrategyDataResidency() const { return urlStrategyDataResidency; }
  const std::vector<EventTokenMapping>& EventTokenMappings() const { return eventTokenMappings; }
  // Stands in for the inherited answer and is fixed, so the Adjust proxy asks for a logger that is
  // switched on whatever the settings say.
  bool IsLoggingEnabled() const { return true; }

  /// Null without a mapping. Of two for one name the later holds.
  const std::string* TryGetEventToken(const std::string& eventName);

  std::string iosAppToken;
  std::string androidAppToken;
  bool isSendingInBackgroundEnabled = true;
  bool isCostDataInAttributionEnabled = true;
  int attConsentWaitingInterval = 60;
  // While this list is empty the proxy sets no URL strategy, and the two flags below have no
  // effect.
  std::vector<std::string> urlStrategyDomains;
  bool urlStrategySubdomains = false;
  bool urlStrategyDataResidency = false;
  // Has to be complete before the first token is looked up: once the table has entries, later
  // changes here are not seen.
  std::vector<EventTokenMapping> eventTokenMappings;

 private:
  void InitializeEventTokenDictionary();

  // Holds copies of the mappings under their event names, so tokens handed out point in here and
  // not into the list above.
  std::map<std::string, EventTokenMapping> _eventTokenMappingsDict;
};

struct AdjustSettings final : PackageSettings<AdjustConfiguration> {};

}  // namespace Quillfen::Analytics
