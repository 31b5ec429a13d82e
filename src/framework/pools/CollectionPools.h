#pragma once

#include <atomic>
#include <vector>

#include "framework/pools/Dictionary.h"
#include "framework/pools/IdleStack.h"

// Process-wide pools of empty collections, for any thread. A collection is moved out of its pool and moved back.
namespace Quillfen::Tools::Pools {

template <typename Collection>
class CollectionPool {
 public:
  CollectionPool() {
    for (int i = 0; i < kInitialCount; ++i) Release(Make());
  }

  Collection Get() {
    auto idle = _idle.TryPop();
    return idle ? std::move(*idle) : Make();
  }

  void Release(Collection&& collection) {
    collection.clear();
    _idle.TryPush(collection);
  }

  void Drain() {
    while (_idle.TryPop()) {
    }
  }

 private:
  static constexpr int kInitialCount = 5;
  static constexpr int kCollectionCapacity = 20;
  static constexpr int kMostIdle = 50;

  static Collection Make() {
    Collection collection;
    collection.reserve(kCollectionCapacity);
    return collection;
  }

  IdleStack<Collection, kMostIdle> _idle;
};

template <typename TKey, typename TValue>
class DictionaryPool {
 public:
  static Dictionary<TKey, TValue> Get() { return Pool().Get(); }
  static void Release(Dictionary<TKey, TValue>&& dictionary) { Pool().Release(std::move(dictionary)); }

 private:
  static auto& Pool() {
    static CollectionPool<Dictionary<TKey, TValue>> _pool;
    return _pool;
  }
};

template <typename T>
class ListPool {
 public:
  static std::vector<T> Get() { return _isDisposed ? std::vector<T>() : Pool().Get(); }
  static void Release(std::vector<T>&& list) {
    if (!_isDisposed) Pool().Release(std::move(list));
  }

  /// For good: from now on `Get` makes a new list and `Release` ignores what it is given.
  static void DisposePool() {
    _isDisposed = true;
    Pool().Drain();
  }

 private:
  static auto& Pool() {
    static CollectionPool<std::vector<T>> _pool;
    return _pool;
  }

  static inline std::atomic<bool> _isDisposed = false;
};

}  // namespace Quillfen::Tools::Pools
