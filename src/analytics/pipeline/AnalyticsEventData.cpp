/*
 * Builds an event around a dictionary borrowed from a pool, and gives the dictionary back on
 * disposal. The optional that holds it doubles as the mark of ownership: once it is empty, there
 * is nothing left to return.
 */
#include "analytics/pipeline/AnalyticsEventData.h"

#include <utility>

#include "engine/core/Errors.h"
#include "framework/pools/CollectionPools.h"

namespace Quillfen::Analytics {

using ParametersPool = Tools::Pools::DictionaryPool<std::string, ParameterValue>;

Engine::Json ToJson(const EventParameters& parameters) {
  Engine::Json members = Engine::Json::Members();
  for (const auto& [key, value] : parameters) {
    members.Set(key, std::visit([](const auto& held) { return Engine::Json(held); }, value));
  }
  return members;
}

AnalyticsEventData::AnalyticsEventData(std::string eventName) : _eventName(std::move(eventName)) {
  if (_eventName.empty()) throw Engine::ArgumentNullError("eventName");
  _parameters = ParametersPool::Get();
}

AnalyticsEventData::AnalyticsEventData(AnalyticsEventData&& other) noexcept
    : _eventName(std::move(other._eventName)), _parameters(std::exchange(other._parameters, std::nullopt)) {}

AnalyticsEventData& AnalyticsEventData::operator=(AnalyticsEventData&& other) noexcept {
  // The dictionary held until now passes to the other event, whose destructor returns it to the
  // pool.
  std::swap(_eventName, other._eventName);
  std::swap(_parameters, other._parameters);
  return *this;
}

void AnalyticsEventData::AddParameter(const std::string& key, ParameterValue value) {
  if (key.empty()) throw Engine::ArgumentNullError("key");
  // Throws `std::bad_optional_access` once the event has been disposed or moved from.
  _parameters.value()[key] = std::move(value);
}

void AnalyticsEventData::Dispose() {
  if (_parameters) ParametersPool::Release(std::move(*_parameters));
  _parameters.reset();
}

}  // namespace Quillfen::Analytics
