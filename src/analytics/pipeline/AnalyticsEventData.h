#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Json.h"
#include "framework/pools/Dictionary.h"

namespace Quillfen::Analytics {

/// The services that may receive an event, as flags.
enum class ConsumerType { Adjust = 1, Amplitude = 2, Firebase = 4, All = -1 };

constexpr ConsumerType operator|(ConsumerType a, ConsumerType b) {
  return static_cast<ConsumerType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Overlap(ConsumerType a, ConsumerType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

/// Whatever is neither a number nor a text is kept as JSON.
using ParameterValue = std::variant<double, std::int32_t, std::int64_t, std::string, Engine::Json>;
using EventParameters = Tools::Pools::Dictionary<std::string, ParameterValue>;

Engine::Json ToJson(const EventParameters& parameters);

/// One named event. It can only be moved, so its dictionary of parameters goes back to the pool exactly once.
class AnalyticsEventData {
 public:
  explicit AnalyticsEventData(std::string eventName);
  AnalyticsEventData(AnalyticsEventData&& other) noexcept;
  AnalyticsEventData& operator=(AnalyticsEventData&& other) noexcept;
  ~AnalyticsEventData() { Dispose(); }

  const std::string& EventName() const { return _eventName; }
  const EventParameters& GetParameters() const { return _parameters.value(); }

  /// A key that is added again takes the new value. A `float` is kept as a `double`, and a flag as JSON.
  void AddParameter(const std::string& key, ParameterValue value);
  /// Only a real flag: a text must not turn into one.
  void AddParameter(const std::string& key, std::same_as<bool> auto value) { AddParameter(key, Engine::Json(value)); }
  void Dispose();

 private:
  std::string _eventName;
  std::optional<EventParameters> _parameters;
};

/// An event as a proxy sees it. It lasts only for the call.
struct ProxyAnalyticsEventData {
  explicit ProxyAnalyticsEventData(const AnalyticsEventData& eventData)
      : EventName(eventData.EventName()), Parameters(eventData.GetParameters()) {}

  const std::string& EventName;
  const EventParameters& Parameters;
};

}  // namespace Quillfen::Analytics
