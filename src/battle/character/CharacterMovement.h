#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/CharacterConfig.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

/// Turns the brain's wish into forces on the body: walking, flying and the kick at lift-off.
class CharacterMovement final : public Engine::Component {
 public:
  /// Input or movement with less than this to the side has no side.
  static constexpr float kSidewaysThreshold = 0.05f;

  void Init(Character& character);

  bool CanMove() const { return _config.CanMove; }
  bool IsFlying() const { return _isFlying; }
  /// In the air, but close above the ground.
  bool IsLanding() const { return _isLanding; }
  bool IsSitting() const { return _isSitting; }
  bool DisableGravity() const { return _disableGravity; }
  bool MovesLeft() const { return _movesLeft; }
  /// The input that the last step applied.
  Engine::Vector2 MoveDirection() const { return _moveDirection; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  void CheckGroundState(Engine::Vector2 input);
  bool WantsToSit(Engine::Vector2 input) const;
  bool WantsToHover(Engine::Vector2 input) const;
  void Push(Engine::Vector2 input);

  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::LayerMask _groundLayerMask;
  float _groundCheckDistance = 0;
  float _landingCheckDistance = 0;
  float _sitAnimationThreshold = 0;
  float _flyingInputThreshold = 0;

  Engine::Ref<Character> _character;
  Configs::CharacterMovementConfig _config;
  float _initialGravityScale = 1;
  Engine::Vector2 _moveDirection;
  bool _isFlying = false;
  bool _isLanding = false;
  bool _isSitting = false;
  bool _disableGravity = false;
  bool _movesLeft = false;
};

}  // namespace Feature::Gameplay
