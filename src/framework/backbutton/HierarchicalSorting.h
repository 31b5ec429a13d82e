#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

/// The order of a depth-first walk of the scene: parents before their children, and siblings by index.
namespace Common::BackButton::HierarchicalSorting {

/// A stack of sibling indices, with the root's on top.
using Hierarchy = std::vector<int>;

void FillHierarchy(const Engine::SceneObject* transform, Hierarchy& hierarchy);

/// Each is a scene object or one of its components; a missing one comes first. The stacks are only scratch space.
int Compare(Engine::ParentRef x, Engine::ParentRef y, Hierarchy& hierarchy1, Hierarchy& hierarchy2);

template <typename T>
class RelayComparer {
 public:
  using Function = std::function<int(T*, T*, Hierarchy&, Hierarchy&)>;

  RelayComparer(Function func, bool reverse) : _compareFunction(std::move(func)), _reverse(reverse) {
    if (!_compareFunction) throw Engine::ArgumentNullError("func");
  }

  int Compare(T* x, T* y) { return _compareFunction(x, y, _buffer1, _buffer2) * (_reverse ? -1 : 1); }

 private:
  Hierarchy _buffer1;
  Hierarchy _buffer2;
  Function _compareFunction;
  bool _reverse;
};

template <typename T>
void SortByHierarchyInPlace(std::vector<Engine::Ref<T>>& elements, bool reverse) {
  RelayComparer<T> comparer(Compare, reverse);
  std::ranges::stable_sort(elements,
                           [&](const auto& x, const auto& y) { return comparer.Compare(x.Get(), y.Get()) < 0; });
}

}  // namespace Common::BackButton::HierarchicalSorting
