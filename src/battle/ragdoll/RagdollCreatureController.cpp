/*
 * Moves a ragdoll by driving its centre limb from a movement input. Each physics step may damp the
 * limbs' vertical speed, chooses a gravity scale for every limb, blends the centre's horizontal
 * speed toward the wanted one and then checks for a jump. The settings live in a shared object,
 * and `RagdollCreatureController` creates the controller that joins them to the creature.
 */
#include "battle/ragdoll/RagdollCreatureController.h"

#include "battle/ragdoll/RagdollCreature.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

using namespace Engine;

void RagdollCreatureMovement::Describe(Fields& fields) {
  fields("movementSpeed", movementSpeed);
  fields("movementLerpFactor", movementLerpFactor);
  fields("jumpMovementSpeed", jumpMovementSpeed);
  fields("jumpDelay", jumpDelay);
  fields("jumpForce", jumpForce);
  fields("jumpGravityScale", jumpGravityScale);
  fields("fallGravityScale", fallGravityScale);
  fields("groundGravityScale", groundGravityScale);
  fields("notActiveMuscleGravityScale", notActiveMuscleGravityScale);
  fields("isRemoveYVelocityBeforeJumping", isRemoveYVelocityBeforeJumping);
  fields("isRemoveXVelocityBeforeDirectionSwitch", isRemoveXVelocityBeforeDirectionSwitch);
  fields("isSmootherWalking", isSmootherWalking);
  fields("useNewInputSystem", useNewInputSystem);
}

AbstractRagdollCreatureController::AbstractRagdollCreatureController(Ref<RagdollCreature> creature,
                                                                     std::shared_ptr<RagdollCreatureMovement> movement)
    : _creature(creature), _movement(std::move(movement)) {}

void AbstractRagdollCreatureController::OnFrame() {
  if (!_creature->isDead) _creature->PlayWalkAnimation(MoveInput());
}

void AbstractRagdollCreatureController::OnPhysicsStep() {
  if (_creature->isDead) {
    // A dead creature gets plain gravity on every limb, in place of the scale last chosen while it
    // was alive.
    _creature->ForEachLimb([](RagdollLimb& limb) { limb.rigidbody->SetGravityScale(1); });
    return;
  }
  if (!_creature->centerOfMass || !_creature->centerOfMass->rigidbody) return;

  Rigidbody2D& center = *_creature->centerOfMass->rigidbody;
  const Vector2 input = MoveInput();
  if (_movement->isSmootherWalking && _creature->isGrounded) SmoothFootfalls();
  _creature->ForEachLimb([this](RagdollLimb& limb) { ChooseGravity(limb); });
  Walk(center, input.x);
  // The grounded flag is refreshed once a frame and may still be true for several physics steps
  // after take-off. The delay keeps those steps from adding further impulses.
  if (input.y > 0 && _creature->isGrounded && Clock::Time() >= _lastJumpTime + _movement->jumpDelay)
    Jump(center, input.x);
}

Vector2 AbstractRagdollCreatureController::MoveInput() const {
  // The stored action value is used with the new input system, and the axes are polled only with
  // the old one.
  return UseNewInputSystem() ? _moveAction : Vector2{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
}

void AbstractRagdollCreatureController::SmoothFootfalls() {
  _creature->ForEachLimb([this](RagdollLimb& limb) {
    // Only limbs that have working muscles and detect the ground are damped, so the others keep
    // their vertical speed.
    if (limb.isMuscleActive && limb.isActiveGroundDetection) DampVerticalVelocity(*limb.rigidbody, _dampingRate);
  });
}

void AbstractRagdollCreatureController::ChooseGravity(RagdollLimb& limb) const {
  Rigidbody2D& body = *limb.rigidbody;
  // Inactive muscles come first, even on the ground. In the air each limb is judged by its own
  // vertical speed, and one at exactly 0 keeps the scale it had.
  if (!limb.isMuscleActive) {
    body.SetGravityScale(_movement->notActiveMuscleGravityScale);
  } else if (_creature->isGrounded) {
    body.SetGravityScale(_movement->groundGravityScale);
  } else if (const float rise = body.Velocity().y; rise != 0) {
    body.SetGravityScale(rise < 0 ? _movement->fallGravityScale : _movement->jumpGravityScale);
  }
}

void AbstractRagdollCreatureController::Walk(Rigidbody2D& center, float input) {
  // A negative product means input against the motion: input -1 at speed 3 gives -3. All limbs
  // then lose their sideways speed and take the centre's vertical one. Releasing the input gives
  // 0, so it leaves the speed to the blend below.
  if (_movement->isRemoveXVelocityBeforeDirectionSwitch && input * center.Velocity().x < 0) {
    SetEveryVelocity({0, center.Velocity().y});
  }
  const auto speed =
      static_cast<float>(_creature->isGrounded ? _movement->movementSpeed : _movement->jumpMovementSpeed);
  // The velocity is read after the possible reset, so that a turn blends from 0 and not from the
  // old speed.
  const Vector2 velocity = center.Velocity();
  // A step of 0.02 and a factor of 10 blend by 0.2. From rest toward a speed of 5, the centre
  // reaches 1 after the first step and 1.8 after the second, if nothing else acts on it.
  const float blend = Clock::PhysicsStep() * _movement->movementLerpFactor;
  center.SetVelocity({Math::Lerp(velocity.x, input * speed, blend), velocity.y});
}

void AbstractRagdollCreatureController::Jump(Rigidbody2D& center, float input) {
  // Clearing the vertical speed of all limbs first keeps an earlier fall or rise from changing the
  // height of the jump.
  if (_movement->isRemoveYVelocityBeforeJumping) SetEveryVelocity({center.Velocity().x, 0});
  // The upward part is always the full force, and the input only adds a sideways one: input 0.5
  // and force 10 give (5, 10).
  center.AddForce(Vector2{input, 1} * static_cast<float>(_movement->jumpForce), ForceMode::Impulse);
  _lastJumpTime = Clock::Time();
}

void AbstractRagdollCreatureController::SetEveryVelocity(Vector2 velocity) {
  _creature->ForEachLimb([=](RagdollLimb& limb) { limb.rigidbody->SetVelocity(velocity); });
}

void RagdollCreatureController::Describe(Fields& fields) { fields("_movement", _movement); }

void RagdollCreatureController::OnCreate() {
  // Default settings stand in when none are assigned. This must come before the controller is
  // made, as it takes the pointer here and reads through it on each physics step of a living
  // creature.
  if (!_movement) _movement = std::make_shared<RagdollCreatureMovement>();
  _controller.emplace(GetComponent<RagdollCreature>(), _movement);
}

}  // namespace Jointwell
