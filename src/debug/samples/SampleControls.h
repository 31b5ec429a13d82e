#pragma once

#include <optional>
#include "battle/ragdoll/InputSystemSwitcher.h"
#include "battle/ragdoll/RagdollLimb.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Joint2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

/// A sample that either polls the keys and the mouse, or hears the actions of the `PlayerInput` on or above its object.
class SampleControl : public Engine::Component, public IInputSystem {
 public:
  bool UseNewInputSystem() const override { return useNewInputSystem; }
  void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

 protected:
  using Context = Engine::InputActionContext;

  void OnCreate() override { useNewInputSystem = InputSystemSwitcher::UseNewInputSystem; }
  void Bind(std::string action, std::function<void(const Context&)> handler);
  bool Starts(const Context& context) const {
    return useNewInputSystem && context.phase == Engine::InputActionPhase::Started;
  }

  bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;
};

/// Throws the creatures around it away, on the primary button or the action "Explode".
class Explosion final : public SampleControl {
 public:
  void Describe(Engine::Fields& fields) override;
  void OnExplode(const Context& context);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Explode() const;

  float explosionRadius = 2;
  float explosionForce = 100;
};

/// Stays under the mouse, or at the action "Point".
class FollowMouse final : public SampleControl {
 public:
  void OnMouseMove(const Context& context) { position = context.value; }
  Engine::Vector2 GetMouseInput() const { return useNewInputSystem ? position : Engine::Input::MousePosition(); }

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Vector2 position;
};

/// Makes a limb hold on to what it touches, during the secondary button or the action "Grab".
class Grab final : public SampleControl {
 public:
  enum class GrabMode { Hinge = 0, Fixed = 1, Spring = 2 };

  void Describe(Engine::Fields& fields) override;
  void OnGrab(Engine::InputActionPhase phase);
  void OnGrab(const Context& context);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLimbCollision(RagdollLimb& touching, const Engine::Collision2D& collision);
  Engine::Ref<Engine::Joint2D> AddJoint() const;
  void Reset();

  GrabMode grabMode = GrabMode::Hinge;
  Engine::Ref<Engine::Transform> grabPoint;
  float springfrequency = 1;
  Engine::LayerMask grabLayer;
  Engine::Ref<RagdollLimb> limb;
  bool isGrabbing = false;
  Engine::Ref<Engine::Joint2D> joint;
  /// The limb's own gravity scale, while it holds a body.
  std::optional<float> originalMass;
};

/// A hand that picks up what is in its trigger, on E or the action "Interact", and uses it, on the primary button or
/// the action "Attack".
class Interact final : public SampleControl, public Engine::ContactListener {
 public:
  void Describe(Engine::Fields& fields) override;

  void OnInteract(const Context& context);
  void OnAttack(const Context& context);
  void OnAim(const Context& context);
  /// Drops what is held.
  void Reset();

  Engine::Ref<Engine::SceneObject> currentInteractable;
  Engine::Vector2 aimPosition;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;
  void OnTriggerExit(Engine::Collider2D& other) override;
  /// Of those that nobody holds.
  Engine::Ref<Engine::SceneObject> NearestInteractable() const;
  void DropOrPickUp();
  void Attack() const;
  void SetHeld(Engine::SceneObject& object, bool isHeld) const;

  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<Engine::Rigidbody2D> parent;
  Engine::Ref<Engine::Transform> position;
  std::vector<Engine::Ref<Engine::Collider2D>> _withinReach;
};

/// Makes every creature go limp and stand again in turn, on R or the action "Switch".
class RagdollSwitcher final : public SampleControl {
 public:
  void OnSwitch(const Context& context);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Switch();

  bool switcher = false;
};

}  // namespace Jointwell
