/*
 * Keeps the tree of objects in order: who owns whom, in what sequence, and which components each
 * one carries. An object lives in its parent's list of children or, without a parent, in the
 * scene's roots, and moving it means taking the owner out with Detach and putting it into another
 * list or position. Objects without a scene belong to templates; they can be built up, but get no
 * callbacks until Scene::Add takes them in. Changes that may affect activity are passed on to the
 * scene.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name, ParentRef parent, const ComponentType& transform) {
  return Scene::Current().Add(std::make_unique<SceneObject>(std::move(name), transform), parent.Get());
}

SceneObject::SceneObject(std::string name, const ComponentType& transform) : _name(std::move(name)) {
  Attach(transform);
}

SceneObject::~SceneObject() {
  // Whatever was built on something else goes before it.
  while (!_children.empty()) _children.pop_back();
  while (!_components.empty()) _components.pop_back();
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool isActive) {
  if (_isActiveSelf == isActive) return;
  _isActiveSelf = isActive;
  if (_scene) _scene->RefreshActivity(*this);
}

CancellationToken SceneObject::DestroyToken() {
  // Made on first demand; the scene cancels it at the end only if it exists.
  if (!_destruction) _destruction = std::make_unique<CancellationSource>();
  return _destruction->Token();
}

void SceneObject::SetParent(ParentRef parentRef, Keep keep) {
  SceneObject* parent = parentRef.Get();
  if (parent == _parent || _isEnding) return;
  if (!_scene || (parent && !parent->_scene)) throw InvalidOperationError("A template cannot be rearranged.");
  // Such a move would close the chain of parents into a ring, and walks up or down it would not
  // end.
  if (parent && parent->IsWithin(*this)) throw ArgumentError("An object cannot be put inside itself.");

  Transform& transform = GetTransform();
  // A copy taken before the move, since the world pose still follows from the old parent and is
  // worked out anew afterwards.
  const Transform::World world = transform.GetWorld();
  (parent ? parent->_children : _scene->_roots).push_back(Detach());
  _parent = parent;
  transform.MarkMoved();

  if (keep == Keep::WorldPose) {
    const Vector2 scaleAbove = parent ? parent->GetTransform().WorldScale() : Vector2::One();
    // A world scale of 4 under a parent scaled by 2 becomes a local scale of 2. If the parent is
    // flat on either axis there is nothing to divide by, and the local scale stays as it was.
    if (scaleAbove.x != 0 && scaleAbove.y != 0) transform.SetLocalScale(world.scale / scaleAbove);
    transform.SetPositionAndRotation(world.matrix.origin, world.rotation);
  }
  // The new parent may be active where the old one was not, or the other way round.
  _scene->RefreshActivity(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  SceneObject* object = this;
  while (object && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Takes the slash along with the step, or just the step if it is the last. "../Arm" leaves
    // "Arm" and then nothing. Empty steps are skipped, so a leading slash does not lead to the
    // root, and an empty path gives this object.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object->_parent;
    } else if (!step.empty() && step != ".") {
      const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
      object = child == object->_children.end() ? nullptr : child->get();
    }
  }
  return object;
}

int SceneObject::SiblingIndex() const {
  const Siblings& siblings = GetSiblings();
  const auto self = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings& siblings = GetSiblings();
  auto self = Detach();
  // The index counts places among the others, as this object is already out. With A, B, C, moving
  // A to 5 clamps to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  Component& component = Attach(type);
  // In a template the component is only attached; it hears OnEnterScene when the whole tree enters
  // a scene.
  if (!_scene) return component;
  Scene::Enter(component);
  _scene->Refresh(component);
  return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.make());
  component._object = this;
  // The cast is unchecked, so the first type attached to an object must be a Transform or derive
  // from it.
  if (!_transform) _transform = &static_cast<Transform&>(component);
  component._transform = _transform;
  component._type = &type;
  return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  child->GetTransform().MarkMoved();
  return *_children.emplace_back(std::move(child));
}

// Hands over ownership but leaves `_parent` as it was, so the caller must set it if the object
// goes elsewhere. Dropping the result destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  Siblings& siblings = GetSiblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
  if (!_parent && !_scene) throw InvalidOperationError("The root of a template has no siblings.");
  return _parent ? _parent->_children : _scene->_roots;
}

void Destroy(Ref<SceneObject> object) {
  if (object) Scene::Current().DestroyLater(object);
}

void DestroyComponent(Ref<Component> component) {
  if (!component) return;
  if (component.As<Transform>()) throw ArgumentError("An object cannot be left without its transform.");
  Scene::Current().DestroyLater(component);
}

}  // namespace Engine
