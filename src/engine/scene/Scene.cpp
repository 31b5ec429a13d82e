/*
 * Runs the life of components, from entering the scene to being freed. A tree handed to Add hears
 * OnEnterScene first; RefreshActivity then works out which objects are active and sends OnCreate,
 * OnEnable or OnDisable to match. A component enabled for the first time waits in a queue until
 * the next pass, which starts it and puts it in the call lists that Run walks. Destruction is
 * queued as well, and DestroyDoomed empties the queues until the callbacks doom nothing more.
 * Callbacks may re-enter nearly everything here, so flags change before a callback is made and
 * lists that may grow are walked by index.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <memory_resource>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace Engine {
namespace {

// Room on the stack for the list of a dying tree. The buffer does not reuse what a growing vector
// leaves behind: with eight-byte pointers and doubling growth, 128 objects take 1 + 2 + ... + 128
// = 255 slots, or 2040 bytes.
constexpr std::size_t kTreeListBytes = 2048;
/// How many components ahead a pass asks for their memory.
constexpr std::size_t kLookAhead = 8;
/// How much of each a pass asks for: a component's own fields lie past the base's, a line or more in.
constexpr std::size_t kBytesAhead = 6 * kCacheLineBytes;

Scene* current = nullptr;

// A throw ends with the one component, so the loops that call this go on to the next, and flags
// set before the call stand as if it had succeeded.
template <typename... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
  try {
    (component.*callback)(args...);
  } catch (...) {
    Log::Exception(std::current_exception(),
                   Format("{0} of {1}", component.GetType().name, component.GetSceneObject().Path()));
  }
}

void ListTree(SceneObject& tree, std::pmr::vector<SceneObject*>& objects) {
  objects.push_back(&tree);
  for (const auto& child : tree.Children()) ListTree(*child, objects);
}

}  // namespace

Scene& Scene::Current() {
  if (!current) throw InvalidOperationError("There is no scene without a runtime.");
  return *current;
}

Scene::Scene() { current = this; }

Scene::~Scene() {
  // Comes before `current` is cleared, because callbacks made on the way out may still ask for the
  // current scene.
  DestroyEverything();
  current = nullptr;
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                        const std::function<void(SceneObject&)>& place) {
  if (parent && !parent->_scene) throw InvalidOperationError("A template cannot be the parent of a live object.");
  ++_addCount;
  SceneObject& object = parent ? parent->Adopt(std::move(tree)) : *_roots.emplace_back(std::move(tree));
  Enter(object);
  // The tree is in its place and knows its scene, but RefreshActivity has not yet run on it, so
  // `place` can set a position or switch objects off before OnCreate sees them.
  if (place) place(object);
  RefreshActivity(object);
  return object;
}

void Scene::Enter(SceneObject& tree) {
  tree._scene = this;
  for (const auto& component : tree._components) Enter(*component);
  for (const auto& child : tree._children) Enter(*child);
}

void Scene::Enter(Component& component) { Call(component, &Component::OnEnterScene); }

void Scene::RefreshActivity(SceneObject& object) {
  // The callbacks may switch and move objects, so the tree is walked before the first of them. Nothing is freed
  // meanwhile: destruction waits for the end of the frame.
  const std::size_t first = _affected.size();
  // `_affected` serves as a stack for nested calls. If this call holds entries 0 to 2, one made
  // from a callback starts at 3 and cuts back to 3 when done, leaving these untouched. The vector
  // may be reallocated meanwhile, hence the indices.
  MarkActivity(object);
  const std::size_t end = _affected.size();

  // Creation has a loop of its own so that OnEnable finds the other components of the tree already
  // created.
  for (std::size_t i = first; i < end; ++i) CreateIfDue(*_affected[i]);
  for (std::size_t i = first; i < end; ++i) Refresh(*_affected[i]);
  _affected.resize(first);
}

void Scene::MarkActivity(SceneObject& object) {
  const bool isActive =
      object._isActiveSelf && !object._isEnding && (!object._parent || object._parent->_isActiveInHierarchy);
  // Descendants depend on this object only through this flag, so if it stays the same nothing
  // below can change and the walk stops.
  if (object._isActiveInHierarchy == isActive) return;
  object._isActiveInHierarchy = isActive;
  for (const auto& component : object._components) _affected.push_back(component.get());
  for (const auto& child : object._children) MarkActivity(*child);
}

void Scene::CreateIfDue(Component& component) {
  if (component._isCreated || component._isEnding || !component._object->_isActiveInHierarchy) return;
  // Set before the call, so that a callback which leads back here, or throws, does not bring a
  // second OnCreate.
  component._isCreated = true;
  Call(component, &Component::OnCreate);
}

void Scene::Refresh(Component& component) {
  CreateIfDue(component);
  // Worked out after OnCreate, which may have disabled the component or its object.
  const bool shouldRun = component._isEnabled && !component._isEnding && component._object->_isActiveInHierarchy;
  if (component._isRunning == shouldRun) return;
  component._isRunning = shouldRun;

  if (!shouldRun) {
    for (std::size_t pass = 0; pass < _lists.size(); ++pass) LeaveList(component, pass);
    Call(component, &Component::OnDisable);
    return;
  }
  if (component._isStarted) {
    JoinLists(component);
  } else {
    // Switching off and on again before the next pass queues the component twice; `_isStarted`
    // makes StartNewComponents skip the second entry.
    _unstarted.emplace_back(component);
  }
  Call(component, &Component::OnEnable);
}

void Scene::StartNewComponents() {
  // The size is read anew each time, so components enabled by an OnStart are started in the same
  // round. One that is off when its turn comes is dropped, and Refresh queues it again when it is
  // next enabled.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component || !component->_isRunning || component->_isStarted) continue;
    component->_isStarted = true;
    // Joining comes before OnStart: if OnStart disables the component, Refresh can take it out of
    // the lists again.
    JoinLists(*component);
    Call(*component, &Component::OnStart);
  }
  _unstarted.clear();
}

void Scene::JoinLists(Component& component) {
  for (std::size_t pass = 0; pass < _lists.size(); ++pass) {
    if (component._places[pass] != Component::kNoPlace) continue;
    component._places[pass] = static_cast<std::int32_t>(_lists[pass].components.size());
    _lists[pass].components.push_back(&component);
  }
}

void Scene::LeaveList(Component& component, std::size_t pass) {
  if (component._places[pass] < 0) return;
  // The slot is emptied, not erased, because Run may be walking this list and the other
  // components' places must stay true.
  _lists[pass].components[component._places[pass]] = nullptr;
  _lists[pass].hasGaps = true;
  component._places[pass] = Component::kNoPlace;
}

// Moves the survivors down in their order and corrects their places: A, null, C, null, E becomes
// A, C, E, with C going from 2 to 1 and E from 4 to 2.
void Scene::CloseGaps(std::size_t pass) {
  CallList& list = _lists[pass];
  if (!std::exchange(list.hasGaps, false)) return;
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < std::ssize(list.components); ++i) {
    Component* component = list.components[i];
    if (!component) continue;
    if (kept != i) {
      list.components[kept] = component;
      component->_places[pass] = kept;
    }
    ++kept;
  }
  list.components.resize(kept);
}

void Scene::Run(Component::Pass pass, void (Component::*callback)()) {
  StartNewComponents();
  const auto index = static_cast<std::size_t>(pass);
  CloseGaps(index);
  const std::vector<Component*>& components = _lists[index].components;
  // The count is fixed beforehand, so whatever joins during the pass lands beyond it and waits for
  // the next one. A component that leaves during the pass shows up as null.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    // Components lie scattered in memory; asking early for those further along spares waiting for each in turn.
    if (i + kLookAhead < count) Prefetch(components[i + kLookAhead], kBytesAhead);
    if (components[i]) Call(*components[i], callback);
  }
}

void Scene::Broadcast(void (Component::*callback)(bool), bool value) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->_isRunning) Call(*component, callback, value);
  }
}

void Scene::DestroyDoomed() {
  // Ending one thing may doom others.
  while (!_doomedObjects.empty() || !_doomedComponents.empty() || !_keptUntilFrameEnd.empty()) {
    // The list is moved out before it is cleared, so a destructor that hands in something more
    // adds to a fresh list and not to the one being emptied.
    std::exchange(_keptUntilFrameEnd, {}).clear();
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
      if (Component* component = _doomedComponents[i].Get()) End(*component);
    }
    _doomedComponents.clear();
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
      if (SceneObject* object = _doomedObjects[i].Get()) End(*object);
    }
    _doomedObjects.clear();
  }
}

void Scene::DestroyEverything() {
  DestroyDoomed();
  while (!_roots.empty()) {
    End(*_roots.front());
    DestroyDoomed();
  }
}

void Scene::End(Component& component) {
  if (!component._object->_scene) return Log::Error("A component of a template cannot be destroyed.");
  component._isEnding = true;
  // With `_isEnding` set this can only switch off: it sends OnDisable if the component was running
  // and clears its places, so no list keeps a pointer to freed memory.
  Refresh(component);
  if (component._isCreated) Call(component, &Component::OnDestroy);
  component.Expire();
  std::erase_if(component._object->_components, [&](const auto& each) { return each.get() == &component; });
}

void Scene::End(SceneObject& tree) {
  if (!tree._scene) return Log::Error("An object of a template cannot be destroyed.");
  tree._isEnding = true;
  RefreshActivity(tree);

  // A bullet or a spark ends in most frames of a battle; only a tree as large as a screen needs the heap.
  std::array<std::byte, kTreeListBytes> room;
  std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
  std::pmr::vector<SceneObject*> objects(&memory);
  ListTree(tree, objects);
  // Marked before the first OnDestroy, so that no callback can move a part of the tree elsewhere
  // with SetParent.
  for (SceneObject* object : objects) object->_isEnding = true;
  for (SceneObject* object : objects) {
    if (object->_destruction) object->_destruction->Cancel();
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
      Component& component = *object->_components[i];
      if (component._isCreated) Call(component, &Component::OnDestroy);
    }
  }

  // References are expired throughout the tree before any of it is freed.
  for (SceneObject* object : objects) {
    object->Expire();
    for (const auto& component : object->_components) component->Expire();
  }
  // The returned owner is dropped here, which frees the whole tree.
  tree.Detach();
}

}  // namespace Engine
