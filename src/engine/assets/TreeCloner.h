#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Copies a tree of objects with their described fields. References within the tree lead to the copies.
class TreeCloner final : private Fields {
 public:
  /// The copy stands outside the scene.
  std::unique_ptr<SceneObject> Clone(const SceneObject& tree);
  /// The copy of an object or component of the tree just cloned; null for any other.
  Object* CopyOf(Lifetime original) const;

 private:
  std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original);
  void CopyFields(Component& original, Component& copy);
  void Visit(const Field& field) override;

  std::vector<std::pair<Lifetime, Object*>> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace Engine
