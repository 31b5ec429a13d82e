/*
 * Drives one limb of a ragdoll and reports its contacts. OnFrame notices when the muscle is
 * switched on, checks for ground and keeps the centre of mass; OnPhysicsStep acts on that, turning
 * the body to muscleRotation and scaling its inertia by muscleForce. Other code steers the limb by
 * writing its public fields, which are read afresh on each pass.
 */
#include "battle/ragdoll/RagdollLimb.h"

#include <algorithm>

#include "battle/ragdoll/RagdollCreature.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

using namespace Engine;

namespace {
constexpr float kStandUpDuration = 0.35f;
}

void RagdollLimb::Describe(Fields& fields) {
  fields("isMuscleActive", isMuscleActive);
  fields("muscleRotation", muscleRotation);
  fields("muscleForce", muscleForce);
  fields("isActiveGroundDetection", isActiveGroundDetection);
  fields("groundLayer", groundLayer);
  fields("groundCheckOriginOffset", groundCheckOriginOffset);
  fields("groundCheckRadius", groundCheckRadius);
  fields("isCenterOfRagdoll", isCenterOfRagdoll);
  fields("useCustomCenterOfMass", useCustomCenterOfMass);
  fields("customCenterOfMass", customCenterOfMass);
  fields("rigidbody", rigidbody).OrFromSameObject().Required();
  fields("collider", collider).OrFromSameObject();
}

// Wraps the angle into 0 to 360, so -30 is stored as 330.
void RagdollLimb::SyncMuscleRotationWithObject() { muscleRotation = Math::Repeat(GetTransform().LocalRotation(), 360); }

// The search starts at the parent, so a creature on the limb's own object is passed over. A limb
// without a parent gives null.
Ref<RagdollCreature> RagdollLimb::GetRootParent() const {
  const SceneObject* parent = GetSceneObject().Parent();
  return parent ? parent->GetComponentInParent<RagdollCreature>() : nullptr;
}

Task<> RagdollLimb::SmoothStandUp() {
  if (!isMuscleActive) co_await NextFrame();
  // Lives as long as the coroutine, so the easing carries on from frame to frame and each run
  // starts from rest.
  float rate = 0;
  for (float elapsed = 0; elapsed < kStandUpDuration; elapsed += Clock::PhysicsStep()) {
    DampVerticalVelocity(*rigidbody, rate);
    co_await NextFrame();
  }
}

void RagdollLimb::OnCreate() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody2D>();
  if (!collider) collider = GetComponent<Collider2D>();
  // Taken once, before any step changes it. Scaling the live value would compound: with inertia 3
  // and muscleForce 2, each step must give 6, not 6, then 12.
  currentInertia = rigidbody->Inertia();
  currentIsMuscleActive = isMuscleActive;
}

void RagdollLimb::OnPhysicsStep() {
  if (muscleActivated) SmoothStandUp().Forget();
  if (isMuscleActive) rigidbody->MoveRotation(muscleRotation);
  // Below the minimum, the result is the minimum itself and not a multiple of the inertia, so a
  // zero or negative muscleForce still gives a positive value.
  const float inertia = muscleForce < MINIMUM_MUSCLE_FORCE ? MINIMUM_MUSCLE_FORCE : muscleForce * currentInertia;
  // Nothing else sets the body's inertia, so giving it the same again would change nothing.
  if (rigidbody && rigidbody == inertiaSetOn && inertia == inertiaSet) return;
  rigidbody->SetInertia(inertia);
  // The body is remembered along with the value because rigidbody is a public field: a newly
  // assigned body must get the inertia even if the number is unchanged.
  inertiaSetOn = rigidbody;
  inertiaSet = inertia;
}

void RagdollLimb::OnFrame() {
  // Compares with the last frame's value, so it must come before that value is overwritten. It
  // holds for one frame per switch-on.
  muscleActivated = isMuscleActive && !currentIsMuscleActive;
  currentIsMuscleActive = isMuscleActive;
  // With detection off, no collider or an empty layer mask, isGrounded keeps its last value.
  if (isActiveGroundDetection && collider && !groundLayer.IsEmpty()) isGrounded = TouchesGround();
  if (useCustomCenterOfMass && !Approximately(rigidbody->CenterOfMass(), customCenterOfMass)) {
    rigidbody->SetCenterOfMass(customCenterOfMass);
  }
}

bool RagdollLimb::TouchesGround() {
  // The offset turns with the limb: the default (0, -1) on a limb rotated by 90 degrees puts the
  // probe one unit to the side, not below.
  const Vector2 probe = collider->Bounds().Center() + groundCheckOriginOffset.Rotated(GetTransform().Rotation());
  Physics2D::OverlapCircleAll(probe, groundCheckRadius, groundLayer, _nearGround);
  return std::ranges::any_of(_nearGround, [this](const Ref<Collider2D>& other) {
    // The limb's own collider may lie inside the circle, and pairs that never collide cannot carry
    // it.
    return other != collider && !Physics2D::GetIgnoreCollision(*collider, *other);
  });
}

void RagdollLimb::OnCollisionEnter(const Collision2D& collision) {
  OnRagdollLimbCollisionEnter2D.Raise(*this, collision);
}

void RagdollLimb::OnCollisionExit(const Collision2D& collision) {
  OnRagdollLimbCollisionExit2D.Raise(*this, collision);
}

void RagdollLimb::OnTriggerEnter(Collider2D& other) { OnRagdollLimbTriggerEnter2D.Raise(*this, other); }

void RagdollLimb::OnTriggerExit(Collider2D& other) { OnRagdollLimbTriggerExit2D.Raise(*this, other); }

void DampVerticalVelocity(Rigidbody2D& body, float& rate) {
  const Vector2 velocity = body.Velocity();
  body.SetVelocity({velocity.x, Math::SmoothDamp(velocity.y, 0, rate, Clock::PhysicsStep(), Clock::FrameTime())});
}

}  // namespace Jointwell
