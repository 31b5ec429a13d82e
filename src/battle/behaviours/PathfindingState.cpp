/*
 * Turns a state's destination into a movement direction, one physics step at a time. FollowPath
 * counts down to the next plan, UpdatePath writes waypoints into the path held by the robot's
 * context, and SteerAlong uses them up from the front. The timer starts at zero, so a new state
 * plans on its first step.
 */
#include "battle/behaviours/PathfindingState.h"

#include <algorithm>

#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
/// The share of its force with which a robot without a path drifts toward its destination.
constexpr float kDrift = 0.1f;
}  // namespace

std::optional<Vector2> SteerAlong(std::vector<Vector2>& path, Vector2 position, float reach) {
  const auto isAhead = [&](Vector2 waypoint) { return Distance(position, waypoint) >= reach; };
  // Erasing ends at the first waypoint out of reach: with a reach of 1 and distances of 0.4, 0.8,
  // 3 and 0.5, the first two go and the last stays.
  path.erase(path.begin(), std::ranges::find_if(path, isAhead));
  return path.empty() ? std::nullopt : std::optional((path.front() - position).Normalized());
}

void PathfindingState::FollowPath() {
  _pathfindingTimer -= Clock::PhysicsStep();
  if (_pathfindingTimer <= 0) {
    UpdatePath();
    _pathfindingTimer = _pathfindingDelay;
  }

  const Character& self = _context.Self();
  const Vector2 position = self.Position();
  // Serves when no waypoint is left, whether all were reached or none was found.
  const Vector2 drift = self.IsSitting() ? Vector2::Zero() : kDrift * (_lastDestinationPoint - position).Normalized();
  _movingDirection = SteerAlong(_context.Path(), position, _pathfindingDeltaDistance).value_or(drift);
}

void PathfindingState::UpdatePath() {
  const Character& self = _context.Self();
  _lastDestinationPoint = Destination();
  if (IsLineClear(self.Position(), _lastDestinationPoint, _context.ObstaclesLayerMask())) {
    _context.Path().assign(1, _lastDestinationPoint);
  } else {
    self.Context().GetLevel()->FindPath(self.Position(), _lastDestinationPoint, _context.Path());
  }
}

}  // namespace Feature::Gameplay
