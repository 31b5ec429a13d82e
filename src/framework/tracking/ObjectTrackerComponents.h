#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/tracking/ObjectTracker.h"

namespace Plugins::ObjectTracker {

/// Lets components find the tracker of the scene they are in.
class ObjectTrackerContainer final : public Engine::Component {
 public:
  Engine::Ref<Plugins::ObjectTracker::ObjectTracker> ObjectTracker;
};

/// Puts a tracker where a debugger can find it.
class ObjectTrackerDebugInfo final : public Engine::Component {
 public:
  static Engine::Ref<ObjectTrackerDebugInfo> ShowDebugInfo(Engine::Ref<ObjectTracker> objectTracker) {
    const auto info =
        Engine::SceneObject::Create("[ObjectTracker - DebugInfo]")->AddComponent<ObjectTrackerDebugInfo>();
    info->_objectTracker = objectTracker;
    return info;
  }

  Engine::Ref<ObjectTracker> GetObjectTracker() const { return _objectTracker; }

 private:
  Engine::Ref<ObjectTracker> _objectTracker;
};

/// The base of a component `T` that is tracked while it is enabled. It must sit below an `ObjectTrackerContainer`.
template <typename T>
class AutoTrackedComponent : public Engine::Component {
 protected:
  void OnCreate() override {
    const Engine::SceneObject* parent = GetSceneObject().Parent();
    const auto container = parent ? parent->GetComponentInParent<ObjectTrackerContainer>() : nullptr;
    if (container) _objectTracker = container->ObjectTracker;
  }
  void OnEnable() override { _objectTracker->Add<T>(dynamic_cast<T*>(this)); }
  void OnDisable() override {
    if (_objectTracker) _objectTracker->Remove<T>(dynamic_cast<T*>(this));
  }

 private:
  Engine::Ref<ObjectTracker> _objectTracker;
};

namespace AutoTrackedComponentExtensions {
/// Tracks the component until its object is destroyed.
template <typename T>
void AutoTrack(Engine::Ref<T> component, Engine::Ref<ObjectTracker> objectTracker) {
  objectTracker->Add<T>(component);
  component->GetSceneObject().DestroyToken().Register([component, objectTracker] {
    if (objectTracker) objectTracker->Remove<T>(component);
  });
}
}  // namespace AutoTrackedComponentExtensions

}  // namespace Plugins::ObjectTracker
