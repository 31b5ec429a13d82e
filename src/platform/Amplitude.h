#pragma once

#include <map>
#include <string>

#include "engine/scene/Runtime.h"
#include "platform/Outbox.h"

namespace Platform {

/// Stands in for the product-analytics service. Nothing leaves the machine: an upload goes to the outbox, as
/// {"event": name, "parameters": {...}} and {"property": key, "value": value}, where null removes the property.
class Amplitude final : public Engine::System {
 public:
  static Amplitude& getInstance() { return Engine::Runtime::Get<Amplitude>(); }

  void init(std::string key, std::string user) {
    apiKey = std::move(key);
    userId = std::move(user);
  }
  void setTrackingOptions(std::map<std::string, bool> options) { trackingOptions = std::move(options); }

  void logEvent(const std::string& name, Engine::Json parameters) {
    _outbox.Add(Engine::Json::Members{{"event", name}, {"parameters", std::move(parameters)}});
  }
  void setUserProperty(const std::string& key, Engine::Json value) {
    _outbox.Add(Engine::Json::Members{{"property", key}, {"value", std::move(value)}});
  }
  void unsetUserProperty(const std::string& key) { setUserProperty(key, nullptr); }
  void uploadEvents() { _outbox.Flush(); }

  // Accepted and kept; with nowhere to send to, none of it has an effect.
  bool logging = false;
  std::string apiKey;
  std::string userId;
  std::map<std::string, bool> trackingOptions;

 private:
  Outbox _outbox{"product-analytics"};
};

}  // namespace Platform
