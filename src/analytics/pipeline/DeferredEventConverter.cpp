/*
 * Turns a waiting event into JSON and back. The entry holds the name and parameters under
 * `EventData` and the flags beside them, and both directions must use the same keys.
 */
#include "analytics/pipeline/DeferredEventConverter.h"

namespace Quillfen::Analytics::DeferredEventConverter {

namespace {

ParameterValue ReadParameter(const Engine::Json& value) {
  // Integers are tried before other numbers, so a value that would pass as both stays an integer.
  if (const auto integer = value.AsInteger()) return *integer;
  if (const auto number = value.AsNumber()) return *number;
  if (const std::string* text = value.AsString()) return *text;
  return value;
}

}  // namespace

Engine::Json Write(const DeferredEvent& event) {
  Engine::Json eventData;
  eventData.Set("EventName", event.EventData.EventName());
  eventData.Set("Parameters", ToJson(event.EventData.GetParameters()));

  Engine::Json entry;
  entry.Set("EventData", std::move(eventData));
  // The flags are stored as their sum, so `Adjust | Firebase` becomes 5 and `All` becomes -1.
  entry.Set("TargetProxies", static_cast<int>(event.TargetProxies));
  return entry;
}

std::optional<DeferredEvent> Read(const Engine::Json& entry) {
  const std::string* name = entry["EventData"]["EventName"].AsString();
  const auto targets = entry["TargetProxies"].AsInteger();
  // An empty name must be turned away here, since the event's constructor throws on it.
  if (!name || name->empty() || !targets) return std::nullopt;

  AnalyticsEventData eventData(*name);
  if (const auto* parameters = entry["EventData"]["Parameters"].AsObject()) {
    for (const auto& [key, value] : *parameters) {
      // `AddParameter` throws on an empty key, so such a member is skipped and the rest of the
      // event survives.
      if (!key.empty()) eventData.AddParameter(key, ReadParameter(value));
    }
  }
  return DeferredEvent{std::move(eventData), static_cast<ConsumerType>(*targets)};
}

}  // namespace Quillfen::Analytics::DeferredEventConverter
