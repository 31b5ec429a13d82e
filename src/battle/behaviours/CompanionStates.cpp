/*
 * Decides step by step what a companion does: idle, shoot, charge, return to the player, retreat,
 * or lie dead until a reboot. Every living state tests for its own death before anything else.
 * Idle is the hub: attacks, the walk back and the retreat all end there, and it picks the next
 * move. A reboot spawns a new robot and destroys the old one, so nothing carries over unless
 * `Resurrect` copies it.
 */
#include "battle/behaviours/CompanionStates.h"

#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/hud/FighterViews.h"
#include "battle/level/Level.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kRecoveredRatio = 0.7f;
constexpr float kEscapeRayLength = 40;
constexpr float kEscapeTurn = 60;

const Ref<Character>& PlayerOf(const IRobotStateContext& robot) {
  return robot.Self().Context().GetCharactersPool()->MainCharacter();
}

float DistanceTo(const IRobotStateContext& robot, const Ref<Character>& other) {
  return Distance(robot.Self().Position(), other->Position());
}

}  // namespace

IRobotState::Next CompanionIdleState::Update() {
  if (_context.Self().IsDead()) return _context.Enter<CompanionDeadState>(_config);

  // The robot's eyes may still rest on a corpse, which is no reason to stay away from the player.
  const Ref<Character> target = _context.TargetEnemy();
  if (IsAlive(target) && DistanceTo(_context, target) < _config.FollowEnemyRadius) {
    return _context.Enter<CompanionRangedAttackState>(_config);
  }

  // Reached only with no living enemy inside `FollowEnemyRadius`. A farther one is ignored until
  // the pause runs out; after that, each step decides anew.
  _idleTimer -= Clock::PhysicsStep();
  if (_idleTimer > 0) return Stay();

  const Ref<Character>& player = PlayerOf(_context);
  // The player takes precedence over a far enemy. With a `FollowPlayerRadius` of 6, a player 8
  // away is followed, while with the player 5 away the robot goes after the enemy.
  if (IsAlive(player) && DistanceTo(_context, player) > _config.FollowPlayerRadius) {
    return _context.Enter<CompanionReturnToPlayerState>(_config);
  }
  return IsAlive(target) ? _context.Enter<CompanionRangedAttackState>(_config) : Stay();
}

// Null here means that the attack goes on, whereas null from an `Update` ends the run, so callers
// must test the answer before returning it. The retreat comes last, as it needs a robot and a
// target that both live.
IRobotState::Next CompanionWalkingState::BreakOffAttack() const {
  const Character& self = _context.Self();
  if (self.IsDead()) return _context.Enter<CompanionDeadState>(_config);
  if (!IsAlive(_context.TargetEnemy())) return _context.Enter<CompanionIdleState>(_config);
  if (IsBadlyHurt(self) && HappensNow(_config.RetreatMTTH)) return _context.Enter<CompanionRetreat>(_config);
  return nullptr;
}

IRobotState::Next CompanionRangedAttackState::Update() {
  if (Next next = BreakOffAttack()) return next;
  if (DecidesToCharge(_context.Self(), _config.SwitchToMeleeMTTH)) {
    return _context.Enter<CompanionMeleeAttackState>(_config);
  }
  _firingPosition.Tick();
  FollowPath();
  return Stay();
}

// Once charging, the robot does not switch straight back to shooting; the way there leads through
// idle.
IRobotState::Next CompanionMeleeAttackState::Update() {
  if (Next next = BreakOffAttack()) return next;
  FollowPath();
  return Stay();
}

Vector2 CompanionMeleeAttackState::Destination() { return _context.TargetEnemy()->Position(); }

IRobotState::Next CompanionReturnToPlayerState::Update() {
  if (_context.Self().IsDead()) return _context.Enter<CompanionDeadState>(_config);
  const Ref<Character>& player = PlayerOf(_context);
  // Half the distance at which idle sets out, which keeps the robot from flipping between the two
  // states at the edge. With a radius of 6 it leaves beyond 6 and stops within 3.
  if (!IsAlive(player) || DistanceTo(_context, player) < _config.FollowPlayerRadius / 2) {
    return _context.Enter<CompanionIdleState>(_config);
  }
  FollowPath();
  return Stay();
}

Vector2 CompanionReturnToPlayerState::Destination() { return PlayerOf(_context)->Position(); }

IRobotState::Next CompanionRetreat::Update() {
  const Character& self = _context.Self();
  if (self.IsDead()) return _context.Enter<CompanionDeadState>(_config);
  _timer -= Clock::PhysicsStep();
  if (!IsAlive(_context.TargetEnemy()) || self.Health().HealthRatio() > kRecoveredRatio || _timer < 0) {
    return _context.Enter<CompanionIdleState>(_config);
  }
  _updateDirectionTimer -= Clock::PhysicsStep();
  // The timer starts at -1, so the first update picks a direction at once. Later ones are kept for
  // `kUpdateDelay`.
  if (_updateDirectionTimer < 0) UpdateDirection();
  return Stay();
}

void CompanionRetreat::UpdateDirection() {
  _updateDirectionTimer = EscapeRoute::kUpdateDelay;
  _moveDirection = FindEscapeRoute(_context, kEscapeRayLength, kEscapeTurn).direction;
}

CompanionDeadState::CompanionDeadState(IRobotStateContext& context, const Configs::CompanionBehaviourConfig& config)
    : _context(context),
      _config(config),
      _rebootingView(context.Self().GetComponentInChildren<RebootingView>()),
      _resurrectionTimer(config.ResurrectionTime) {}

IRobotState::Next CompanionDeadState::Update() {
  // While the player is dead the countdown stands still but is not reset.
  const bool isRebooting = _config.CanResurrect && IsAlive(PlayerOf(_context));
  if (isRebooting) _resurrectionTimer -= Clock::PhysicsStep();
  if (_rebootingView) {
    // The range runs backwards because the timer counts down: with a `ResurrectionTime` of 5 and 2
    // left, progress is 0.6.
    const float progress = Math::InverseLerp(_config.ResurrectionTime, 0, _resurrectionTimer);
    _rebootingView->UpdateVisuals(isRebooting, isRebooting ? progress : 0);
  }
  if (!isRebooting || _resurrectionTimer >= 0) return Stay();

  Resurrect();
  return nullptr;  // The body lasts until the frame ends, and a slow frame has more steps to come.
}

// The new robot is spawned before the old one is destroyed, since its place and its `FirstHit` are
// read from the old one.
void CompanionDeadState::Resurrect() {
  const Character& dead = _context.Self();
  const GameplayContext& battle = dead.Context();
  const Vector2 body = dead.Body()->GetTransform().Position();
  // `CompanionDescription` must hold a value here. The robot appears at the level's node nearest
  // to the body, or where the body lies if no node is found.
  const Ref<Character> rebooted = battle.GetCharactersPool()->Spawn(
      battle.CompanionDescription().value(), battle.GetLevel()->FindNearestNodePosition(body).value_or(body),
      Configs::CharacterType::AICompanion, Configs::TeamId::Player);
  rebooted->Boosters().FirstHit = dead.Boosters().FirstHit;
  Destroy(dead.GetSceneObject());
}

}  // namespace Feature::Gameplay
