#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Fields;
class SceneObject;
class Transform;

enum class IncludeInactive { No, Yes };

/// How to make one kind of component.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*make)();
};

template <typename T>
inline constexpr ComponentType kComponentType{TypeName<T>(),
                                              []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

/// One behaviour of a scene object. Include "engine/scene/SceneObject.h" to search for other components.
class Component : public Object {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& GetSceneObject() const { return *_object; }
  Transform& GetTransform() const { return *_transform; }
  const ComponentType& GetType() const { return *_type; }
  const std::string& Name() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// Enabled, on an object that is active in the scene: true from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isRunning; }

  // The same as on the component's scene object.
  template <typename T>
  Ref<T> GetComponent() const;
  template <typename T>
  std::vector<Ref<T>> GetComponents() const;
  template <typename T>
  Ref<T> GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const;
  template <typename T>
  std::vector<Ref<T>> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::No) const;
  template <typename T>
  Ref<T> GetComponentInParent() const;

  /// Lists the fields that a template sets, that a clone takes over and that an animation may drive.
  virtual void Describe(Fields&) {}
  /// Called by whoever has written to described fields from outside, such as an animation.
  virtual void OnFieldsChanged() {}

 protected:
  Component() = default;

  /// Once, when the component enters the scene with its object or is added to one there, whether or not the object is
  /// active, and before `OnCreate`. Every reference is wired. For taking the memory that the component will need later,
  /// while its tree is being spawned.
  virtual void OnEnterScene() {}
  /// Once, when the object first becomes active, even if the component is disabled. Every reference is wired.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame or physics step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Everything that is destroyed together is still alive.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

 private:
  friend class Scene;
  friend class SceneObject;

  enum class Pass : std::uint8_t { PhysicsStep, Frame, LateFrame };
  static constexpr std::size_t kPassCount = 3;
  static constexpr std::int32_t kNoPlace = -1;
  static constexpr std::int32_t kNeverListed = -2;

  // A component that does not override one of these is taken off that callback's list by its first call.
  virtual void OnPhysicsStep() { Ignore(Pass::PhysicsStep); }
  virtual void OnFrame() { Ignore(Pass::Frame); }
  virtual void OnLateFrame() { Ignore(Pass::LateFrame); }
  void Ignore(Pass pass);

  SceneObject* _object = nullptr;
  Transform* _transform = nullptr;
  const ComponentType* _type = nullptr;
  std::array<std::int32_t, kPassCount> _places{kNoPlace, kNoPlace, kNoPlace};
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isRunning = false;
  bool _isEnding = false;
};

}  // namespace Engine
