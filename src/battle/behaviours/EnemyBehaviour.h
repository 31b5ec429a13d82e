#pragma once

#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/PathfindingState.h"
#include "battle/behaviours/RobotTactics.h"

namespace Feature::Gameplay {

/// Times are in seconds; MTTH is a mean time to happen.
struct EnemyBehaviourConfig {
  void Describe(Engine::Fields& fields);

  /// From death until the body is removed.
  float DestructionDelay = 0;
  float PathfindingDelay = 0;
  /// A waypoint this near counts as reached.
  float PathfindingDeltaDistance = 0;
  float UpdatePositionOffsetDelay = 0;
  float SwitchToMeleeMTTH = 0;
};

/// The plain enemy robot. It shoots from a distance, charges now and then while it is healthy, and never retreats.
class EnemyBehaviour final : public AIRobotBehaviour {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  EnemyBehaviourConfig _config;
};

class EnemyIdleState final : public IRobotState {
 public:
  EnemyIdleState(IRobotStateContext& context, const EnemyBehaviourConfig& config)
      : _context(context), _config(config) {}

  Next Update() override;

 private:
  IRobotStateContext& _context;
  EnemyBehaviourConfig _config;
};

class EnemyAttackState final : public PathfindingState {
 public:
  EnemyAttackState(IRobotStateContext& context, const EnemyBehaviourConfig& config);

  Next Update() override;

 private:
  Engine::Vector2 Destination() override { return _firingPosition.Destination(_context, _melee); }

  EnemyBehaviourConfig _config;
  FiringPosition _firingPosition;
  bool _melee = false;
};

/// Lets the body lie for a while, and removes it.
class EnemyDeadState final : public IRobotState {
 public:
  EnemyDeadState(IRobotStateContext& context, float duration) : _context(context), _timer(duration) {}

  Next Update() override;

 private:
  IRobotStateContext& _context;
  float _timer;
};

}  // namespace Feature::Gameplay
