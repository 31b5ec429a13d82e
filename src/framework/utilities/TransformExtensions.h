#pragma once

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

// The parent is a scene object or any of its components.
namespace Common::UtilitiesExtensions::TransformExtensions {

/// At the end of the frame.
void DestroyChildren(Engine::ParentRef parent);
/// The children are switched off and out of the parent at once; only their memory waits for the end of the frame.
void DestroyChildrenImmediate(Engine::ParentRef parent);
void SetLayerRecursively(Engine::Ref<Engine::SceneObject> object, Engine::Layer layerNumber);
int GetRandomSeedFromPosition(const Engine::Transform& transform);

/// The top centre of the box that holds the transform and every active `T` on and below it.
template <typename T = Engine::Renderer>
Engine::Vector2 GetTopPointOfBoundingBox(const Engine::Transform& transform) {
  Engine::Rect box = Engine::Rect::FromCenter(transform.Position(), {});
  for (const Engine::Ref<T>& renderer : transform.GetComponentsInChildren<T>()) box = box.Union(renderer->Bounds());
  return {box.Center().x, box.Max().y};
}
Engine::Vector2 GetTopPointOfBoundingBoxMesh(const Engine::Transform& transform);

/// `comparer` says whether one `T` goes before another.
template <typename T>
void ReorderChildren(Engine::ParentRef parent, auto comparer) {
  auto components = parent.Get()->GetComponentsInChildren<T>(Engine::IncludeInactive::Yes);
  std::ranges::stable_sort(components, comparer, [](const Engine::Ref<T>& component) -> T& { return *component; });
  for (int i = 0; i < std::ssize(components); ++i) components[i]->GetSceneObject().SetSiblingIndex(i);
}

template <typename T>
Engine::Ref<T> TryGetComponentInChildren(const Engine::SceneObject& object) {
  return object.GetComponentInChildren<T>();
}

}  // namespace Common::UtilitiesExtensions::TransformExtensions
