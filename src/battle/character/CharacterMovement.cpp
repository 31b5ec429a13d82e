/*
 * Runs once per physics step: it takes the brain's input direction, sorts the fighter into flying,
 * landing or sitting by a ray cast down, chooses the gravity scale, and then sets the velocity and
 * adds the force. Init has to come first, because it copies the config and the body's own gravity
 * scale; without a fighter a step only clears the state. The flags and the move direction are kept
 * between steps for others to read.
 */
#include "battle/character/CharacterMovement.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kNegligible = 0.01f;
/// With the stick this far to the side, the player flies level instead of sinking.
constexpr float kLevelFlightInput = 0.5f;

}  // namespace

void CharacterMovement::Describe(Fields& fields) {
  fields("_body", _body).OrFromSameObject().Required();
  fields("_groundLayerMask", _groundLayerMask);
  fields("_groundCheckDistance", _groundCheckDistance);
  fields("_landingCheckDistance", _landingCheckDistance);
  fields("_sitAnimationThreshold", _sitAnimationThreshold);
  fields("_flyingInputThreshold", _flyingInputThreshold);
}

void CharacterMovement::Init(Character& character) {
  _character = character;
  _config = character.Config().Movement;
  // Kept because the steps overwrite the body's scale, with 0 while hovering, and need the first
  // value to put back.
  _initialGravityScale = _body->GravityScale();
}

void CharacterMovement::OnPhysicsStep() {
  if (!_character || _character->IsDead() || _character->IsFrozen() || !_config.CanMove) {
    _isFlying = _isLanding = _isSitting = false;
    _moveDirection = Vector2::Zero();
    return;
  }

  Vector2 input = _character->Behaviour()->InputDirection();
  // Has to come before the gravity is set, which depends on this step's _isFlying.
  CheckGroundState(input);
  _disableGravity = WantsToHover(input);
  _body->SetGravityScale(_isFlying && _disableGravity ? 0 : _initialGravityScale);

  // Cut only now, so that the ground check and the hover test have seen the raw input. With a
  // threshold of 0.3, an upward 0.2 pushes nothing, while 0.4 passes whole if the fighter can fly.
  // Downward input is left as it is.
  if (input.y > 0 && (input.y < _flyingInputThreshold || !_config.CanFly)) input.y = 0;
  Push(input);
  // Inside the threshold the last side is kept, so a released stick does not turn the fighter
  // round.
  if (std::abs(input.x) > kSidewaysThreshold) _movesLeft = input.x < 0;
  _moveDirection = input;
}

void CharacterMovement::CheckGroundState(Vector2 input) {
  // Saved before the flag is overwritten: the kick below needs both the old and the new state.
  const bool wasFlying = _isFlying;
  const RaycastHit2D ground =
      Physics2D::Raycast(GetTransform().Position(), Vector2::Down(), _landingCheckDistance, _groundLayerMask);

  // The ray reaches as far as the landing distance. With a ground distance of 0.2 and a landing
  // distance of 1, ground at 0.1 means standing, ground at 0.6 means flying and landing, and no
  // hit means flying only.
  _isFlying = !ground || ground.distance > _groundCheckDistance;
  _isLanding = ground && _isFlying;
  _isSitting = !_isFlying && _config.CanSit && WantsToSit(input);
  // The kick comes only on the step that leaves the ground, not on later steps in the air.
  if (input.y > 0 && !wasFlying && _isFlying && _config.CanFly) _body->AddForce({0, _config.JumpForce});
}

bool CharacterMovement::WantsToSit(Vector2 input) const {
  // Sits with the stick near rest, or pulled down with hardly any lean to the side.
  return input.Length() < _sitAnimationThreshold || (std::abs(input.x) < _sitAnimationThreshold && input.y < 0);
}

bool CharacterMovement::WantsToHover(Vector2 input) const {
  // Others hover only from the flying threshold up. For the player any upward input is enough, and
  // so is a level stick far to the side: (0.8, 0) hovers, (0.8, -0.2) sinks.
  if (_character->GetCharacterType() != Configs::CharacterType::Player) return input.y >= _flyingInputThreshold;
  return input.y > 0 || (std::abs(input.x) > kLevelFlightInput && input.y > -kNegligible);
}

void CharacterMovement::Push(Vector2 input) {
  Vector2 velocity = _body->Velocity() * _config.Inertia;
  if (_config.TargetVelocityUsage > kNegligible && input.Length() > kNegligible) {
    // Moves the damped velocity part of the way to the target. For example, a speed of 10 with
    // Inertia 0.9 drops to 9, and a target of 5 with a usage of 0.5 brings it to 7. Without input
    // only the damping is left.
    velocity = Lerp(velocity, input * _config.TargetVelocity, _config.TargetVelocityUsage);
  }
  _body->SetVelocity(velocity);
  _body->AddForce(input * (_config.MoveForce * _character->Boosters().SpeedMultiplier()));
}

}  // namespace Feature::Gameplay
