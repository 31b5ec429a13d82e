#pragma once

#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/tracking/TypeIds.h"

namespace Common {

/// Holds at most one scene object for each type, for the whole run.
class MonoTracker {
 public:
  static constexpr std::size_t DefaultCapacity = 16;

  explicit MonoTracker(std::size_t capacity = DefaultCapacity) { _instances.reserve(capacity); }

  /// The first registration of a type wins. The object is found only under this very `T`.
  template <typename T>
  void Track(Engine::Ref<T> instance) {
    _instances.try_emplace(ContextData::Id<T>(), instance);
  }

  template <typename T>
  Engine::Ref<T> Get() const {
    const auto entry = _instances.find(ContextData::Id<T>());
    return entry == _instances.end() ? nullptr : entry->second.template As<T>();
  }

  template <typename T>
  void Untrack() {
    _instances.erase(ContextData::Id<T>());
  }

 private:
  using ContextData = TypeIds<MonoTracker>;

  std::unordered_map<std::uint16_t, Engine::Ref<Engine::Object>> _instances;
};

namespace MonoTrackerExtensions {
template <typename T>
Engine::Ref<T> TryGet(const MonoTracker* tracker) {
  return tracker ? tracker->Get<T>() : nullptr;
}
}  // namespace MonoTrackerExtensions

}  // namespace Common
