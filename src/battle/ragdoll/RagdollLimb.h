#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {
class Rigidbody2D;
}

namespace Jointwell {

class RagdollCreature;
class RagdollLimb;

using RagdollLimbCollisionEvent = Engine::Event<RagdollLimb&, const Engine::Collision2D&>;
using RagdollLimbTriggerEvent = Engine::Event<RagdollLimb&, Engine::Collider2D&>;

/// One body of an active ragdoll, with a muscle that turns it toward a target angle in every physics step.
class RagdollLimb final : public Engine::Component, public Engine::ContactListener {
 public:
  static constexpr float MINIMUM_MUSCLE_FORCE = 0.001f;

  void ResetMuscleRotation() { muscleRotation = 0; }
  void SyncMuscleRotationWithObject();
  /// The nearest creature above the limb's own object.
  Engine::Ref<RagdollCreature> GetRootParent() const;
  /// Takes the bounce out of a limb whose muscle has just been switched on.
  Engine::Task<> SmoothStandUp();

  void Describe(Engine::Fields& fields) override;

  bool isMuscleActive = true;
  /// Degrees in the world; at 0 the limb hangs as it was drawn.
  float muscleRotation = 0;
  /// Scales the body's inertia: a stiffer limb is harder for joints and collisions to turn.
  float muscleForce = 1;

  bool isActiveGroundDetection = false;
  Engine::LayerMask groundLayer;
  Engine::Vector2 groundCheckOriginOffset{0, -1};
  float groundCheckRadius = 0.25f;
  bool isGrounded = false;

  bool isCenterOfRagdoll = false;
  bool useCustomCenterOfMass = false;
  Engine::Vector2 customCenterOfMass;

  RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
  RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
  RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
  RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;

  Engine::Ref<Engine::Rigidbody2D> rigidbody;
  Engine::Ref<Engine::Collider2D> collider;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Engine::Collision2D& collision) override;
  void OnCollisionExit(const Engine::Collision2D& collision) override;
  void OnTriggerEnter(Engine::Collider2D& other) override;
  void OnTriggerExit(Engine::Collider2D& other) override;

  bool TouchesGround();

  float currentInertia = 0;
  /// What the last step gave to which body.
  Engine::Ref<Engine::Rigidbody2D> inertiaSetOn;
  float inertiaSet = 0;
  bool currentIsMuscleActive = true;
  bool muscleActivated = false;
  std::vector<Engine::Ref<Engine::Collider2D>> _nearGround;
};

/// One frame of easing a body's vertical speed to rest. `rate` carries over from call to call.
void DampVerticalVelocity(Engine::Rigidbody2D& body, float& rate);

}  // namespace Jointwell
