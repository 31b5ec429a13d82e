/*
 * Runs a robot that stands far from its target, flees when the target comes close, and turns its
 * aim at a limited speed while its gun takes aim. SniperAimingState gives way to
 * SniperRunAwayState inside the safe distance, and that state to SniperRunToTheCorner when no
 * escape is good enough. Both fleeing states return to aiming once the target is far enough or no
 * longer alive, and all three check for the robot's own death first.
 */
#include "battle/behaviours/SniperBehaviour.h"

#include "battle/behaviours/EnemyBehaviour.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "battle/weapons/SniperWeaponShooting.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

// Multiples of the safe distance.
constexpr float kComfortableDistance = 1.2f;
// The distances for returning to aim are larger than the one for fleeing, so that the states do
// not flip at a border. With a safe distance of 5, the sniper flees below 5, aims again beyond 6,
// and leaves a hiding place only beyond 7.5.
constexpr float kHidingDistance = 1.5f;
constexpr float kLongestLineOfFire = 10;
constexpr float kEscapeRayLength = 2;
constexpr float kWorthwhileEscape = 0.6f;

// In degrees.
constexpr float kWidestEscapeTurn = 80;
constexpr float kStandingTurnStep = 4;
constexpr float kWidestStandingTurn = 28;

/// Infinite without a living target.
float DistanceToTarget(const IRobotStateContext& robot) {
  return IsAlive(robot.TargetEnemy()) ? Distance(robot.Self().Position(), robot.TargetEnemy()->Position())
                                      : Math::kInfinity;
}

}  // namespace

void SniperBehaviourConfig::Describe(Fields& fields) {
  fields("DestructionDelay", DestructionDelay);
  fields("PathfindingDelay", PathfindingDelay);
  fields("PathfindingDeltaDistance", PathfindingDeltaDistance);
  fields("SafeDistance", SafeDistance);
  fields("MaxAimingSpeed", MaxAimingSpeed);
}

void SniperBehaviour::Describe(Fields& fields) {
  AIRobotBehaviour::Describe(fields);
  fields("_config", _config);
}

void SniperBehaviour::OnStart() {
  _currentState = Enter<SniperAimingState>(_config);
  _weaponShooting = Self().GetComponentInChildren<SniperWeaponShooting>();
}

void SniperBehaviour::OnPhysicsStep() {
  AIRobotBehaviour::OnPhysicsStep();
  // Read after the base class has made its step, and past this class's own override, which would
  // answer the smoothed direction.
  const Vector2 wanted = AIRobotBehaviour::AimingDirection();
  if (!_weaponShooting || !_weaponShooting->IsAiming()) {
    // Following the wanted direction exactly until the gun takes aim gives the slow turn its
    // starting point.
    _smoothAimingDirection = wanted;
    return;
  }
  // With 90 degrees a second and a step of 0.02 s, the aim turns by at most 1.8 degrees a step.
  const float widestTurn = _config.MaxAimingSpeed * Clock::PhysicsStep();
  const float turn = Math::Clamp(SignedAngle(_smoothAimingDirection, wanted), -widestTurn, widestTurn);
  _smoothAimingDirection = _smoothAimingDirection.Rotated(turn);
}

SniperAimingState::SniperAimingState(IRobotStateContext& context, const SniperBehaviourConfig& config)
    : PathfindingState(context, config.PathfindingDelay, config.PathfindingDeltaDistance), _config(config) {}

IRobotState::Next SniperAimingState::Update() {
  if (_context.Self().IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  if (DistanceToTarget(_context) < _config.SafeDistance) return _context.Enter<SniperRunAwayState>(_config);
  FollowPath();
  return Stay();
}

Vector2 SniperAimingState::Destination() {
  // Without a living target the last standing point is kept.
  if (IsAlive(_context.TargetEnemy())) _destination = FindStandingPoint(_context.TargetEnemy()->Position());
  return _destination;
}

// Tries straight away from the target, then 4 degrees to each side, then 8, and so on up to 28.
// The first direction with enough room wins, so the sniper strays as little as it can; if none
// has, it stays where it is.
Vector2 SniperAimingState::FindStandingPoint(Vector2 target) const {
  const Vector2 away = (_context.Self().Position() - target).Normalized();
  if (const auto point = CheckDirection(target, away)) return *point;
  for (float turn = kStandingTurnStep; turn <= kWidestStandingTurn; turn += kStandingTurnStep) {
    if (const auto point = CheckDirection(target, away.Rotated(turn))) return *point;
    if (const auto point = CheckDirection(target, away.Rotated(-turn))) return *point;
  }
  return _context.Self().Position();
}

std::optional<Vector2> SniperAimingState::CheckDirection(Vector2 target, Vector2 direction) const {
  const float length = kLongestLineOfFire * _config.SafeDistance;
  const RaycastHit2D hit = Physics2D::Raycast(target, direction, length, _context.ObstaclesLayerMask());
  if (!hit) return target + direction * length;
  if (hit.distance > kComfortableDistance * _config.SafeDistance) return hit.point;
  return std::nullopt;
}

IRobotState::Next SniperRunAwayState::Update() {
  if (_context.Self().IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  // This also keeps UpdateDirection from running without a target, since the distance is then
  // infinite and FindEscapeRoute needs one.
  if (DistanceToTarget(_context) > kComfortableDistance * _config.SafeDistance)
    return _context.Enter<SniperAimingState>(_config);

  _timer -= Clock::PhysicsStep();
  // The timer starts at zero and is lowered first, so the first step already picks a direction.
  if (_timer >= 0) return Stay();
  if (!UpdateDirection()) return _context.Enter<SniperRunToTheCorner>(_config);
  _timer = EscapeRoute::kUpdateDelay;
  return Stay();
}

bool SniperRunAwayState::UpdateDirection() {
  const EscapeRoute route = FindEscapeRoute(_context, kEscapeRayLength * _config.SafeDistance, kWidestEscapeTurn);
  _moveDirection = route.direction;
  // With a safe distance of 5, the route looks 10 ahead and must end more than 3 from every enemy.
  return route.distanceToEnemies > kWorthwhileEscape * _config.SafeDistance;
}

SniperRunToTheCorner::SniperRunToTheCorner(IRobotStateContext& context, const SniperBehaviourConfig& config)
    : PathfindingState(context, config.PathfindingDelay, config.PathfindingDeltaDistance), _config(config) {
  const Level& level = *context.Self().Context().GetLevel();
  const Vector2 size = level.TopRight() - level.BottomLeft();
  auto point = _distantPoints.begin();
  // Three by three shares of the level's size fill the nine places of the array exactly.
  for (const float x : {0.0f, 0.5f, 1.0f}) {
    for (const float y : {0.0f, 0.5f, 1.0f}) *point++ = level.BottomLeft() + size * Vector2{x, y};
  }
  // The first path is planned from this spot, so it must be chosen before any step.
  FindSafestSpot();
}

IRobotState::Next SniperRunToTheCorner::Update() {
  if (_context.Self().IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  if (DistanceToTarget(_context) > kHidingDistance * _config.SafeDistance)
    return _context.Enter<SniperAimingState>(_config);
  FollowPath();
  return Stay();
}

Vector2 SniperRunToTheCorner::Destination() {
  // The spot is kept until an enemy comes near it, even if another has become safer, so the sniper
  // does not waver between places.
  if (DistanceToEnemies(_context.Self(), _safestSpot) < _config.SafeDistance) FindSafestSpot();
  return _safestSpot;
}

// Picks the point whose nearest enemy is farthest away. Equal points leave the earlier one in
// place.
void SniperRunToTheCorner::FindSafestSpot() {
  float farthest = 0;
  for (const Vector2 point : _distantPoints) {
    const float distance = DistanceToEnemies(_context.Self(), point);
    if (distance <= farthest) continue;
    farthest = distance;
    _safestSpot = point;
  }
}

}  // namespace Feature::Gameplay
