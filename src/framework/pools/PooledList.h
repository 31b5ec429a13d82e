#pragma once

#include <vector>

#include "framework/pools/CollectionPools.h"

namespace Quillfen::Tools::Pools {

/// A list from the `ListPool` that goes back to it however its scope ends.
template <typename T>
class PooledList {
 public:
  PooledList() = default;
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
  ~PooledList() { ListPool<T>::Release(std::move(_items)); }

  std::vector<T>& operator*() { return _items; }
  std::vector<T>* operator->() { return &_items; }

 private:
  std::vector<T> _items = ListPool<T>::Get();
};

}  // namespace Quillfen::Tools::Pools
