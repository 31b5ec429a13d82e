#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every live scene object and makes the components' callbacks. An error out of a callback is logged with the
/// object's path, and the frame goes on.
class Scene {
 public:
  static Scene& Current();

  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  std::span<const std::unique_ptr<SceneObject>> Roots() const { return _roots; }

  /// Walks the whole scene: not for every frame.
  template <typename T>
  std::vector<Ref<T>> FindAll(IncludeInactive inactive = IncludeInactive::No) const {
    std::vector<Ref<T>> found;
    for (const auto& root : _roots) {
      if (root->IsSearched(inactive)) root->Collect(found, inactive);
    }
    return found;
  }

  template <typename T>
  Ref<T> Find(IncludeInactive inactive = IncludeInactive::No) const {
    for (const auto& root : _roots) {
      if (!root->IsSearched(inactive)) continue;
      if (const Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
  }

  /// Takes a finished tree into the scene and, after `place` has seen it, creates and enables what is active in it.
  SceneObject& Add(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                   const std::function<void(SceneObject&)>& place = {});
  /// How many trees have been added. A frame that leaves it as it was has spawned nothing.
  std::uint64_t AddCount() const { return _addCount; }
  void DestroyLater(Ref<SceneObject> object) { _doomedObjects.push_back(object); }
  void DestroyLater(Ref<Component> component) { _doomedComponents.push_back(component); }
  /// Holds on to something until the frame ends, because one of its own methods may still be running.
  void KeepUntilFrameEnd(std::shared_ptr<void> thing) { _keptUntilFrameEnd.push_back(std::move(thing)); }

  // Driven by the runtime.
  void RunPhysicsStep() { Run(Component::Pass::PhysicsStep, &Component::OnPhysicsStep); }
  void RunFrame() { Run(Component::Pass::Frame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::Pass::LateFrame, &Component::OnLateFrame); }
  void ReportPause(bool isPaused) { Broadcast(&Component::OnApplicationPause, isPaused); }
  void ReportFocus(bool hasFocus) { Broadcast(&Component::OnApplicationFocus, hasFocus); }
  void DestroyDoomed();
  void DestroyEverything();

 private:
  friend class Component;
  friend class SceneObject;

  /// The components that take one callback, in the order they joined. Leaving makes a gap, closed before the next pass.
  struct CallList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void Run(Component::Pass pass, void (Component::*callback)());
  void Broadcast(void (Component::*callback)(bool), bool value);
  void StartNewComponents();
  void CloseGaps(std::size_t pass);
  void JoinLists(Component& component);
  void LeaveList(Component& component, std::size_t pass);

  void Enter(SceneObject& tree);
  static void Enter(Component& component);
  void RefreshActivity(SceneObject& object);
  void MarkActivity(SceneObject& object);
  void CreateIfDue(Component& component);
  void Refresh(Component& component);
  void End(Component& component);
  void End(SceneObject& tree);

  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::array<CallList, Component::kPassCount> _lists;
  /// A stack of the components whose objects are being switched on or off.
  std::vector<Component*> _affected;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::shared_ptr<void>> _keptUntilFrameEnd;
  std::uint64_t _addCount = 0;
};

}  // namespace Engine
