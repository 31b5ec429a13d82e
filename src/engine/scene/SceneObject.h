#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Memory.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// What stays the same when an object changes its parent.
enum class Keep { LocalPose, WorldPose };

/// Names the parent of an object by that object or any of its components, or none for the root of the scene.
class ParentRef {
 public:
  ParentRef(std::nullptr_t = nullptr) {}
  ParentRef(SceneObject& object) : _object(&object) {}
  ParentRef(const Component& component) : _object(&component.GetSceneObject()) {}
  template <typename T>
  ParentRef(T* parent) : ParentRef(parent ? ParentRef(*parent) : ParentRef()) {}
  /// An empty reference is the root; one to a destroyed object throws.
  template <typename T>
  ParentRef(const Ref<T>& parent) : ParentRef(parent.GetLifetime().IsSet() ? ParentRef(*parent) : ParentRef()) {}

  SceneObject* Get() const { return _object; }

 private:
  SceneObject* _object = nullptr;
};

/// A named node of the scene, or of a template, with its components. Its parent owns it; everyone else holds a `Ref`.
class alignas(kCacheLineBytes) SceneObject final : public Object {
 public:
  /// Adds an empty object to the scene.
  static Ref<SceneObject> Create(std::string name, ParentRef parent = {},
                                 const ComponentType& transform = kComponentType<Transform>);

  SceneObject(std::string name, const ComponentType& transform);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }
  Transform& GetTransform() const { return *_transform; }

  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Active along with everything above it, and in the scene rather than in a template.
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);
  /// Cancelled when the object is destroyed.
  CancellationToken DestroyToken();

  SceneObject* Parent() const { return _parent; }
  void SetParent(ParentRef parent, Keep keep = Keep::WorldPose);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;
  /// The view is spoilt by adding or moving a child; walk by index if the loop may do that.
  std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  /// The descendant at a path of names such as "Rig/Torso", in which ".." goes up.
  Ref<SceneObject> Find(std::string_view path);
  int SiblingIndex() const;
  /// An index beyond the last sibling makes it the last.
  void SetSiblingIndex(int index);

  /// The transform comes first. The view is spoilt by adding a component.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  /// On an active object the new component is created and enabled before this returns.
  template <typename T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(kComponentType<T>));
  }
  Component& AddComponent(const ComponentType& type);

  // `T` may be a base class or an interface. Searches of the children include this object, go depth first, and pass
  // over descendants that are switched off.
  template <typename T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <typename T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    CollectOwn(found);
    return found;
  }

  template <typename T>
  Ref<T> GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const {
    if (const Ref<T> own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (!child->IsSearched(inactive)) continue;
      if (const Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
  }

  template <typename T>
  std::vector<Ref<T>> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::No) const {
    std::vector<Ref<T>> found;
    Collect(found, inactive);
    return found;
  }

  /// On this object or the nearest one above it.
  template <typename T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
  }

 private:
  friend class Scene;
  friend class TemplateReader;
  friend class TreeCloner;

  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  bool IsSearched(IncludeInactive inactive) const { return _isActiveSelf || inactive == IncludeInactive::Yes; }

  template <typename T>
  void CollectOwn(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  template <typename T>
  void Collect(std::vector<Ref<T>>& found, IncludeInactive inactive) const {
    CollectOwn(found);
    for (const auto& child : _children) {
      if (child->IsSearched(inactive)) child->Collect(found, inactive);
    }
  }

  Component& Attach(const ComponentType& type);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  Siblings& GetSiblings() const;

  // What a walk through the hierarchy reads comes first, in one cache line.
  SceneObject* _parent = nullptr;
  /// The first of the components, which stays for the object's life.
  Transform* _transform = nullptr;
  Siblings _children;
  Scene* _scene = nullptr;
  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;
  std::unique_ptr<CancellationSource> _destruction;
  Layer _layer;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isEnding = false;
};

// Destruction takes place at the end of the frame; until then the thing lives on. An empty reference is passed over.
void Destroy(Ref<SceneObject> object);
/// Removes just this component from its object.
void DestroyComponent(Ref<Component> component);

template <typename T>
Ref<T> Component::GetComponent() const {
  return _object->GetComponent<T>();
}
template <typename T>
std::vector<Ref<T>> Component::GetComponents() const {
  return _object->GetComponents<T>();
}
template <typename T>
Ref<T> Component::GetComponentInChildren(IncludeInactive inactive) const {
  return _object->GetComponentInChildren<T>(inactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(IncludeInactive inactive) const {
  return _object->GetComponentsInChildren<T>(inactive);
}
template <typename T>
Ref<T> Component::GetComponentInParent() const {
  return _object->GetComponentInParent<T>();
}

}  // namespace Engine
