/*
 * Passes frame, physics and input calls from a component on a creature's object to the controller
 * that walks and jumps it. RagdollCreatureController holds that controller in an optional and
 * forwards each interface call to it, so the controller must exist before the first call arrives.
 * Tuning values sit in a RagdollCreatureMovement held by shared pointer, so a change made through
 * one holder shows in the others.
 */
#pragma once

#include <memory>
#include <optional>

#include "battle/ragdoll/InputSystemSwitcher.h"
#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Rigidbody2D;
}

// Locomotion for a ragdoll that stands on its own limbs. The battle's fighters are carried by a root body instead.
namespace Jointwell {

class RagdollCreature;
class RagdollLimb;

/// How a creature walks and jumps.
struct RagdollCreatureMovement final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  int movementSpeed = 18;
  float movementLerpFactor = 25;
  int jumpMovementSpeed = 8;
  float jumpDelay = 0.75f;
  int jumpForce = 200;
  float jumpGravityScale = 2;
  float fallGravityScale = 2;
  float groundGravityScale = 0.5f;
  float notActiveMuscleGravityScale = 0.5f;
  bool isRemoveYVelocityBeforeJumping = true;
  bool isRemoveXVelocityBeforeDirectionSwitch = true;
  bool isSmootherWalking = false;
  // Copied from the switch when the settings object is constructed; from then on the controller's
  // getter and setter work on this field, not on the switch.
  bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;
};

class IRagdollCreatureController {
 public:
  virtual void OnFrame() = 0;
  virtual void OnPhysicsStep() = 0;
  /// The value of the move action.
  virtual void OnMove(Engine::Vector2 move) = 0;

 protected:
  // Protected and not virtual, so code that holds only this interface cannot delete the object;
  // its owner must know the concrete type.
  ~IRagdollCreatureController() = default;
};

/// Walks and jumps a creature by the player's input.
class AbstractRagdollCreatureController final : public IRagdollCreatureController, public IInputSystem {
 public:
  AbstractRagdollCreatureController(Engine::Ref<RagdollCreature> creature,
                                    std::shared_ptr<RagdollCreatureMovement> movement);

  void OnFrame() override;
  void OnPhysicsStep() override;
  // Keeps the latest value only; a second call before it is read replaces the first.
  void OnMove(Engine::Vector2 move) override { _moveAction = move; }
  bool UseNewInputSystem() const override { return _movement->useNewInputSystem; }
  void SetUseNewInputSystem(bool useNewInputSystem) override { _movement->useNewInputSystem = useNewInputSystem; }

 private:
  Engine::Vector2 MoveInput() const;
  void SmoothFootfalls();
  void ChooseGravity(RagdollLimb& limb) const;
  void Walk(Engine::Rigidbody2D& center, float input);
  void Jump(Engine::Rigidbody2D& center, float input);
  void SetEveryVelocity(Engine::Vector2 velocity);

  Engine::Ref<RagdollCreature> _creature;
  std::shared_ptr<RagdollCreatureMovement> _movement;
  Engine::Vector2 _moveAction;
  // Any finite delay counted from minus infinity has already passed, so the first jump need not
  // wait for jumpDelay.
  float _lastJumpTime = -Engine::Math::kInfinity;
  float _dampingRate = 0;
};

/// Runs the controller for the creature on its object.
class RagdollCreatureController final : public Engine::Component,
                                        public IRagdollCreatureController,
                                        public IInputSystem {
 public:
  void OnFrame() override { _controller->OnFrame(); }
  void OnPhysicsStep() override { _controller->OnPhysicsStep(); }
  void OnMove(Engine::Vector2 move) override { _controller.value().OnMove(move); }
  bool UseNewInputSystem() const override { return _controller.value().UseNewInputSystem(); }
  void SetUseNewInputSystem(bool useNewInputSystem) override {
    _controller.value().SetUseNewInputSystem(useNewInputSystem);
  }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  std::shared_ptr<RagdollCreatureMovement> _movement;
  // Empty until a creature and settings are at hand, since the controller has no default
  // constructor. While it is empty, value() throws std::bad_optional_access.
  std::optional<AbstractRagdollCreatureController> _controller;
};

}  // namespace Jointwell
