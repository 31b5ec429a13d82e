#pragma once

#include <iterator>
#include <vector>

#include "engine/core/Ref.h"

namespace Plugins::ObjectTracker {

/// Marks an `Engine::Object` as one that an `ObjectTracker` can hold.
class ITrackedObject {
 public:
  virtual ~ITrackedObject() = default;
};

/// The tracked objects of one type. While it is being walked, changes are held back and replayed afterwards.
class ObjectsPool {
 public:
  /// Locks the pool for as long as it exists, and passes over objects that have been destroyed.
  template <typename T>
  class TrackedObjectEnumerator {
   public:
    explicit TrackedObjectEnumerator(ObjectsPool& pool) : _pool(pool) {
      _pool.Lock();
      SkipDestroyed();
    }
    TrackedObjectEnumerator(const TrackedObjectEnumerator&) = delete;
    TrackedObjectEnumerator& operator=(const TrackedObjectEnumerator&) = delete;
    ~TrackedObjectEnumerator() { _pool.Unlock(); }

    Engine::Ref<T> Current() const { return _pool._trackedObjects[_index].template As<T>(); }
    Engine::Ref<T> operator*() const { return Current(); }
    void operator++() {
      ++_index;
      SkipDestroyed();
    }
    bool operator==(std::default_sentinel_t) const { return _index >= _pool._trackedObjects.size(); }

   private:
    void SkipDestroyed() {
      while (_index < _pool._trackedObjects.size() && !_pool._trackedObjects[_index]) ++_index;
    }

    ObjectsPool& _pool;
    std::size_t _index = 0;
  };

  template <typename T>
  class TrackedObjectEnumeratorProxy {
   public:
    explicit TrackedObjectEnumeratorProxy(ObjectsPool& pool) : _pool(&pool) {}

    TrackedObjectEnumerator<T> GetEnumerator() const { return TrackedObjectEnumerator<T>(*_pool); }
    TrackedObjectEnumerator<T> begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<Engine::Ref<T>> ToList() const {
      std::vector<Engine::Ref<T>> list;
      list.reserve(_pool->_trackedObjects.size());
      for (const Engine::Ref<T> object : *this) list.push_back(object);
      return list;
    }

   private:
    ObjectsPool* _pool;
  };

  const std::vector<Engine::Ref<ITrackedObject>>& TrackedObjects() const { return _trackedObjects; }
  bool IsLocked() const { return _lockCount > 0; }

  void Add(Engine::Ref<ITrackedObject> someObject);
  /// Room for so many objects, and for as many changes while the list is walked.
  void Reserve(std::size_t count) {
    _trackedObjects.reserve(count);
    _delayedOperations.reserve(count);
  }
  void Remove(Engine::Ref<ITrackedObject> someObject);
  void Clear();
  void Lock() { ++_lockCount; }
  void Unlock();

 private:
  struct DelayedOperation {
    bool IsAddition = false;
    Engine::Ref<ITrackedObject> TrackedObject;
  };

  bool TryAddDelayedOperation(bool isAddition, Engine::Ref<ITrackedObject> someObject);

  std::vector<Engine::Ref<ITrackedObject>> _trackedObjects;
  std::vector<DelayedOperation> _delayedOperations;
  int _lockCount = 0;
};

}  // namespace Plugins::ObjectTracker
