#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/tracking/ObjectsPool.h"
#include "framework/tracking/TypeIds.h"

namespace Plugins::ObjectTracker {

/// Lists of live objects by type, which may be changed while they are walked.
class ObjectTracker : public Engine::Object {
 public:
  explicit ObjectTracker(std::size_t initialPoolSize) { _pools.reserve(initialPoolSize); }

  template <std::derived_from<ITrackedObject> T>
  void Add(Engine::Ref<T> someObject) {
    GetOrCreatePool<T>().Add(someObject);
  }

  /// Makes room for so many objects of the type ahead of the first, such as while what will add them spawns.
  template <std::derived_from<ITrackedObject> T>
  void Reserve(std::size_t count) {
    GetOrCreatePool<T>().Reserve(count);
  }

  template <std::derived_from<ITrackedObject> T>
  void Remove(Engine::Ref<T> someObject) {
    if (ObjectsPool* pool = TryGetPool<T>()) pool->Remove(someObject);
  }

  /// For a range-based loop. Allocates nothing.
  template <std::derived_from<ITrackedObject> T>
  ObjectsPool::TrackedObjectEnumeratorProxy<T> Get() {
    ObjectsPool* pool = TryGetPool<T>();
    return ObjectsPool::TrackedObjectEnumeratorProxy<T>(pool ? *pool : _emptyPool);
  }

  template <std::derived_from<ITrackedObject> T>
  Engine::Ref<T> GetAny() {
    for (const Engine::Ref<T> object : Get<T>()) return object;
    return nullptr;
  }

  template <std::derived_from<ITrackedObject> T>
  T* TryGetAny() {
    return GetAny<T>().Get();
  }

  template <std::derived_from<ITrackedObject> T>
  int Count() const {
    const ObjectsPool* pool = TryGetPool<T>();
    return pool ? static_cast<int>(pool->TrackedObjects().size()) : 0;
  }

  template <std::derived_from<ITrackedObject> T>
  bool Exists() const {
    return Count<T>() > 0;
  }

  template <std::derived_from<ITrackedObject> T>
  void Clear() {
    if (ObjectsPool* pool = TryGetPool<T>()) pool->Clear();
  }

  void Clear() {
    for (const auto& pool : _pools) pool->Clear();
  }

 private:
  using TrackedTypeContext = Common::TypeIds<ObjectTracker>;

  template <typename T>
  ObjectsPool* TryGetPool() const {
    const std::size_t id = TrackedTypeContext::Id<T>();
    return id < _pools.size() ? _pools[id].get() : nullptr;
  }

  template <typename T>
  ObjectsPool& GetOrCreatePool() {
    while (!TryGetPool<T>()) _pools.push_back(std::make_unique<ObjectsPool>());
    return *TryGetPool<T>();
  }

  ObjectsPool _emptyPool;
  std::vector<std::unique_ptr<ObjectsPool>> _pools;  // Boxed: a walk of one type may add another.
};

}  // namespace Plugins::ObjectTracker
