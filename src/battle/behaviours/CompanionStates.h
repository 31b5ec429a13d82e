#pragma once

#include "battle/behaviours/PathfindingState.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/flow/CharacterConfig.h"

namespace Feature::Gameplay {

class RebootingView;

/// Attacks a near enemy at once. After a pause it goes back to the player, or else after a far enemy.
class CompanionIdleState final : public IRobotState {
 public:
  CompanionIdleState(IRobotStateContext& context, const Configs::CompanionBehaviourConfig& config)
      : _context(context), _config(config), _idleTimer(config.FollowPlayerDelay) {}

  Next Update() override;

 private:
  IRobotStateContext& _context;
  Configs::CompanionBehaviourConfig _config;
  float _idleTimer;
};

/// What the companion's walking states have in common.
class CompanionWalkingState : public PathfindingState {
 public:
  CompanionWalkingState(IRobotStateContext& context, const Configs::CompanionBehaviourConfig& config)
      : PathfindingState(context, config.PathfindingDelay, config.PathfindingDeltaDistance), _config(config) {}

 protected:
  /// The state that ends an attack, or null while the attack goes on.
  Next BreakOffAttack() const;

  Configs::CompanionBehaviourConfig _config;
};

class CompanionRangedAttackState final : public CompanionWalkingState {
 public:
  using CompanionWalkingState::CompanionWalkingState;

  Next Update() override;

 private:
  Engine::Vector2 Destination() override { return _firingPosition.Destination(_context); }

  FiringPosition _firingPosition{_config.UpdatePositionOffsetDelay};
};

class CompanionMeleeAttackState final : public CompanionWalkingState {
 public:
  using CompanionWalkingState::CompanionWalkingState;

  Next Update() override;

 private:
  Engine::Vector2 Destination() override;
};

class CompanionReturnToPlayerState final : public CompanionWalkingState {
 public:
  using CompanionWalkingState::CompanionWalkingState;

  Next Update() override;

 private:
  Engine::Vector2 Destination() override;
};

/// Runs from its target until it has recovered, or has run for long enough.
class CompanionRetreat final : public IRobotState {
 public:
  CompanionRetreat(IRobotStateContext& context, const Configs::CompanionBehaviourConfig& config)
      : _context(context), _config(config), _timer(config.MaxRetreatDuration) {}

  Engine::Vector2 InputDirection() const override { return _moveDirection; }
  Next Update() override;

 private:
  void UpdateDirection();

  IRobotStateContext& _context;
  Configs::CompanionBehaviourConfig _config;
  Engine::Vector2 _moveDirection;
  float _timer;
  float _updateDirectionTimer = -1;
};

/// Counts down to the reboot, for as long as the player lives. A fresh robot then takes the dead one's place.
class CompanionDeadState final : public IRobotState {
 public:
  CompanionDeadState(IRobotStateContext& context, const Configs::CompanionBehaviourConfig& config);

  Next Update() override;

 private:
  void Resurrect();

  IRobotStateContext& _context;
  Configs::CompanionBehaviourConfig _config;
  Engine::Ref<RebootingView> _rebootingView;
  float _resurrectionTimer;
};

}  // namespace Feature::Gameplay
