#pragma once

#include <optional>
#include <vector>

#include "battle/behaviours/RobotState.h"

namespace Feature::Gameplay {

/// Drops the waypoints at the front that are nearer than `reach`, and answers the way to the next, if there is one.
std::optional<Engine::Vector2> SteerAlong(std::vector<Engine::Vector2>& path, Engine::Vector2 position, float reach);

/// A state that goes somewhere: straight when nothing is in the way, and otherwise over the level's grid.
class PathfindingState : public IRobotState {
 public:
  Engine::Vector2 InputDirection() const override { return _movingDirection; }

 protected:
  PathfindingState(IRobotStateContext& context, float pathfindingDelay, float pathfindingDeltaDistance)
      : _context(context), _pathfindingDelay(pathfindingDelay), _pathfindingDeltaDistance(pathfindingDeltaDistance) {
    context.Path().clear();
  }

  /// Asked for only when the path is planned anew.
  virtual Engine::Vector2 Destination() = 0;
  /// Once in each physics step.
  void FollowPath();
  void UpdatePath();

  IRobotStateContext& _context;

 private:
  float _pathfindingDelay;
  float _pathfindingDeltaDistance;
  float _pathfindingTimer = 0;
  Engine::Vector2 _lastDestinationPoint;
  Engine::Vector2 _movingDirection;
};

}  // namespace Feature::Gameplay
