/*
 * Clears children, sets layers down a whole hierarchy, and derives a seed or a top point from a
 * transform.
 */
#include "framework/utilities/TransformExtensions.h"

#include "engine/render/MeshRenderer.h"

namespace Common::UtilitiesExtensions::TransformExtensions {

using namespace Engine;

void DestroyChildren(ParentRef parent) {
  for (const auto& child : parent.Get()->Children()) Destroy(child.get());
}

void DestroyChildrenImmediate(ParentRef parent) {
  // Runs backwards because unparenting a child takes it out of the list, and the lower indices
  // stay valid.
  for (int i = parent.Get()->ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = parent.Get()->Child(i);
    child.SetActive(false);
    child.SetParent(nullptr);
    Destroy(child);
  }
}

void SetLayerRecursively(Ref<SceneObject> object, Layer layerNumber) {
  if (!object) return;
  object->SetLayer(layerNumber);
  for (const auto& child : object->Children()) SetLayerRecursively(child.get(), layerNumber);
}

int GetRandomSeedFromPosition(const Transform& transform) {
  const Vector2 position = transform.Position();
  // Position (1.5, 0.25) gives 1750. Positions with the same sum share a seed: (1, 2) and (2, 1)
  // both give 3000.
  return Math::RoundToInt((position.x + position.y) * 1000);
}

Vector2 GetTopPointOfBoundingBoxMesh(const Transform& transform) {
  return GetTopPointOfBoundingBox<MeshRenderer>(transform);
}

}  // namespace Common::UtilitiesExtensions::TransformExtensions
