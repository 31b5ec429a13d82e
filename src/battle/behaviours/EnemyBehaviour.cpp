/*
 * Takes an enemy robot from idle to attack and back as it gains and loses a living target, and on
 * death to a countdown that removes its body. Shooting and charging share one state here; `_melee`
 * tells them apart and is passed on when `Destination` is asked for.
 */
#include "battle/behaviours/EnemyBehaviour.h"

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void EnemyBehaviourConfig::Describe(Fields& fields) {
  fields("DestructionDelay", DestructionDelay);
  fields("PathfindingDelay", PathfindingDelay);
  fields("PathfindingDeltaDistance", PathfindingDeltaDistance);
  fields("UpdatePositionOffsetDelay", UpdatePositionOffsetDelay);
  fields("SwitchToMeleeMTTH", SwitchToMeleeMTTH);
}

void EnemyBehaviour::Describe(Fields& fields) {
  AIRobotBehaviour::Describe(fields);
  fields("_config", _config);
}

void EnemyBehaviour::OnStart() { _currentState = Enter<EnemyIdleState>(_config); }

IRobotState::Next EnemyIdleState::Update() {
  if (_context.Self().IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  if (IsAlive(_context.TargetEnemy())) return _context.Enter<EnemyAttackState>(_config);
  return Stay();
}

EnemyAttackState::EnemyAttackState(IRobotStateContext& context, const EnemyBehaviourConfig& config)
    : PathfindingState(context, config.PathfindingDelay, config.PathfindingDeltaDistance),
      _config(config),
      _firingPosition(config.UpdatePositionOffsetDelay) {}

IRobotState::Next EnemyAttackState::Update() {
  const Character& self = _context.Self();
  if (self.IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  if (!IsAlive(_context.TargetEnemy())) return _context.Enter<EnemyIdleState>(_config);

  _firingPosition.Tick();
  // Chance decides when a charge begins, but only being badly hurt ends it, so the robot does not
  // waver from step to step. It is settled before `FollowPath`, so that a destination asked for
  // there fits the current mode.
  _melee = _melee ? !IsBadlyHurt(self) : DecidesToCharge(self, _config.SwitchToMeleeMTTH);
  FollowPath();
  return Stay();
}

IRobotState::Next EnemyDeadState::Update() {
  _timer -= Clock::PhysicsStep();
  // With a delay of 0 the body goes on the first update.
  if (_timer > 0) return Stay();
  Destroy(_context.Self().GetSceneObject());
  // Null ends the run, so a further step cannot destroy the object a second time.
  return nullptr;
}

}  // namespace Feature::Gameplay
