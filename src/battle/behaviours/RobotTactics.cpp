/*
 * Answers the questions that robot states ask about health, chance, free lines, escape and firing
 * positions, mostly by casting rays against the obstacle mask and measuring distances to living
 * opponents. The free functions keep nothing between calls. FiringPosition does: it holds an
 * offset from the target and a timer, which Tick must lower before Destination picks a new offset.
 */
#include "battle/behaviours/RobotTactics.h"

#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/Weapon.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kBadlyHurtRatio = 0.3f;
constexpr float kHealthyRatio = 0.8f;

constexpr float kWidestScatter = 90;
constexpr int kTurnedEscapeRoutes = 6;

constexpr int kFiringPositionTries = 5;
constexpr float kFiringPositionTurn = 30;
// Shares of the gun's range.
constexpr float kNearestFiringPosition = 0.5f;
constexpr float kFarthestFiringPosition = 0.9f;
constexpr float kLineOfFire = 1.1f;

// Needs a target that is not null, so callers must make sure of one first.
Vector2 AwayFromTarget(const IRobotStateContext& robot) {
  return (robot.Self().Position() - robot.TargetEnemy()->Position()).Normalized();
}

Vector2 NearestObstacle(Vector2 origin, Vector2 direction, float rayLength, LayerMask obstacles) {
  const RaycastHit2D hit = Physics2D::Raycast(origin, direction, rayLength, obstacles);
  return hit ? hit.point : origin + direction * rayLength;
}

}  // namespace

bool IsAlive(const Ref<Character>& character) { return character && !character->IsDead(); }

bool IsBadlyHurt(const Character& character) { return character.Health().HealthRatio() < kBadlyHurtRatio; }

bool DecidesToCharge(const Character& robot, float meanTimeToHappen) {
  const bool isArmed = robot.GetMeleeWeapon() && robot.GetMeleeWeapon()->IsEnabled();
  return robot.Health().HealthRatio() > kHealthyRatio && isArmed && HappensNow(meanTimeToHappen);
}

// The chance in one step is the step divided by the mean. With a step of 0.02 s and a mean of 2 s,
// the random value must fall below 0.01, which happens about once in a hundred steps.
bool HappensNow(float meanTimeToHappen) { return Clock::PhysicsStep() > Random::Value() * meanTimeToHappen; }

// An accuracy of 0.8 leaves a fifth of the widest scatter, so up to 18 degrees to either side.
Vector2 Scatter(Vector2 direction, float accuracy) {
  return direction.Rotated(Random::Range(-kWidestScatter, kWidestScatter) * (1 - accuracy));
}

bool IsLineClear(Vector2 from, Vector2 to, LayerMask obstacles) {
  return !Physics2D::Raycast(from, to - from, Distance(from, to), obstacles);
}

float DistanceToEnemies(const Character& self, Vector2 point) {
  float nearest = kFarAway;
  for (const Character& other : self.Context().GetCharactersPool()->AliveOpponents(self.GetTeamId())) {
    nearest = std::min(nearest, Distance(point, other.Position()));
  }
  return nearest;
}

EscapeRoute FindEscapeRoute(const IRobotStateContext& robot, float rayLength, float maxTurn) {
  const auto routeAlong = [&](Vector2 direction) {
    const Vector2 end = NearestObstacle(robot.Self().Position(), direction, rayLength, robot.ObstaclesLayerMask());
    return EscapeRoute{direction, DistanceToEnemies(robot.Self(), end)};
  };
  const Vector2 away = AwayFromTarget(robot);
  // Straight away is tried on its own, because the even number of turned routes below never
  // includes a turn of zero.
  EscapeRoute best = routeAlong(away);
  for (int i = 0; i < kTurnedEscapeRoutes; ++i) {
    // With a `maxTurn` of 80 the turns are -80, -48, -16, 16, 48 and 80 degrees.
    const float turn = Math::Lerp(-maxTurn, maxTurn, static_cast<float>(i) / (kTurnedEscapeRoutes - 1));
    const EscapeRoute route = routeAlong(away.Rotated(turn));
    // A tie goes to the later route, so with no living enemies the last turn is chosen.
    if (route.distanceToEnemies >= best.distanceToEnemies) best = route;
  }
  return best;
}

void FiringPosition::Tick() { _destinationOffsetUpdateTimer -= Clock::PhysicsStep(); }

// Only the offset is kept between picks, so the answer moves along with the target. A switch to
// melee takes effect at the next pick.
Vector2 FiringPosition::Destination(const IRobotStateContext& robot, bool melee) {
  if (_destinationOffsetUpdateTimer < 0) {
    _destinationOffsetUpdateTimer = _updateDelay;
    if (melee || !robot.Self().GetWeapon()) {
      _destinationOffset = Vector2::Zero();
    } else {
      UpdateDestinationOffset(robot);
    }
  }
  return robot.TargetEnemy()->Position() + _destinationOffset;
}

void FiringPosition::UpdateDestinationOffset(const IRobotStateContext& robot) {
  const float range = robot.Self().GetWeapon()->ShootingDistance();
  const float nearest = kNearestFiringPosition * range;
  float mostRoom = 0;
  for (int attempt = 0; attempt < kFiringPositionTries; ++attempt) {
    const Vector2 direction = AwayFromTarget(robot).Rotated(Random::Range(-kFiringPositionTurn, kFiringPositionTurn));
    const RaycastHit2D hit =
        Physics2D::Raycast(robot.TargetEnemy()->Position(), direction, kLineOfFire * range, robot.ObstaclesLayerMask());
    // A free ray ends the search at once. With a range of 10 the ray is 11 long and the position
    // lies 5 to 9 from the target.
    if (!hit) {
      _destinationOffset = direction * Random::Range(nearest, kFarthestFiringPosition * range);
      return;
    }
    // Otherwise the longest blocked ray so far decides. With a range of 10, an obstacle at 7 gives
    // a position 5 to 7 away, and one at 3 gives exactly 3. Staying short of the obstacle keeps
    // the line to the target free.
    if (hit.distance > mostRoom) {
      mostRoom = hit.distance;
      _destinationOffset = direction * (mostRoom > nearest ? Random::Range(nearest, mostRoom) : mostRoom);
    }
  }
}

}  // namespace Feature::Gameplay
