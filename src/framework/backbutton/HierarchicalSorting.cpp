/*
 * Orders scene objects by their paths of sibling indices, which are collected from the object up
 * and compared from the root down.
 */
#include "framework/backbutton/HierarchicalSorting.h"

namespace Common::BackButton::HierarchicalSorting {

void FillHierarchy(const Engine::SceneObject* transform, Hierarchy& hierarchy) {
  if (!transform) throw Engine::ArgumentNullError("transform");
  hierarchy.clear();
  for (; transform; transform = transform->Parent()) hierarchy.push_back(transform->SiblingIndex());
}

int Compare(Engine::ParentRef x, Engine::ParentRef y, Hierarchy& hierarchy1, Hierarchy& hierarchy2) {
  // One missing side gives -1 or 1 and two give 0, so `FillHierarchy` gets no null from here.
  if (!x.Get() || !y.Get()) return (x.Get() != nullptr) - (y.Get() != nullptr);
  FillHierarchy(x.Get(), hierarchy1);
  FillHierarchy(y.Get(), hierarchy2);
  // Read backwards, {1, 2, 0} is the path 0, 2, 1. Its parent's path 0, 2 is a prefix of that and
  // sorts first.
  const auto order = std::lexicographical_compare_three_way(hierarchy1.rbegin(), hierarchy1.rend(), hierarchy2.rbegin(),
                                                            hierarchy2.rend());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace Common::BackButton::HierarchicalSorting
