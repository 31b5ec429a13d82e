/*
 * Names the fields of the Adjust settings for `Describe` and looks up event tokens. The lookup
 * table is built from the list of mappings at the first request and reused from then on.
 */
#include "analytics/proxies/AdjustConfiguration.h"

namespace Quillfen::Analytics {

void EventTokenMapping::Describe(Engine::Fields& fields) {
  fields("eventName", eventName);
  fields("androidToken", androidToken);
  fields("iosToken", iosToken);
}

void AdjustConfiguration::Describe(Engine::Fields& fields) {
  fields("iosAppToken", iosAppToken);
  fields("androidAppToken", androidAppToken);
  fields("isSendingInBackgroundEnabled", isSendingInBackgroundEnabled);
  fields("isCostDataInAttributionEnabled", isCostDataInAttributionEnabled);
  fields("attConsentWaitingInterval", attConsentWaitingInterval);
  PackageConfiguration::Describe(fields);
  fields("urlStrategyDomains", urlStrategyDomains);
  fields("urlStrategySubdomains", urlStrategySubdomains);
  fields("urlStrategyDataResidency", urlStrategyDataResidency);
  fields("eventTokenMappings", eventTokenMappings);
}

// Not const, because the first call fills the table. The pointer leads into the table, so it must
// not outlive this configuration. An event whose token is blank gives a pointer to an empty
// string, not null.
const std::string* AdjustConfiguration::TryGetEventToken(const std::string& eventName) {
  // A table left empty for want of named mappings is simply tried again at the next call.
  if (_eventTokenMappingsDict.empty()) InitializeEventTokenDictionary();
  const auto mapping = _eventTokenMappingsDict.find(eventName);
  return mapping == _eventTokenMappingsDict.end() ? nullptr : &mapping->second.AndroidToken();
}

void AdjustConfiguration::InitializeEventTokenDictionary() {
  for (const EventTokenMapping& mapping : EventTokenMappings()) {
    if (!mapping.EventName().empty()) _eventTokenMappingsDict[mapping.EventName()] = mapping;
  }
}

}  // namespace Quillfen::Analytics
