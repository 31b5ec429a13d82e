#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/level/AStar.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Finds nodes and paths on a level's grid, in world positions.
class Pathfinding final : public Engine::Component {
 public:
  /// A set bit is a blocked node. `gridStartPosition` is where the node (0, 0) lies.
  void Init(std::shared_ptr<const BitArray2D> levelGrid, float gridStep, Engine::Vector2 gridStartPosition);

  /// Refills `path` with `from`, the centres of the nodes on the way, and `to`. It is left empty when there is no way.
  bool FindPath(Engine::Vector2 from, Engine::Vector2 to, std::vector<Engine::Vector2>& path);

  /// Searches square rings outwards, and answers the nearest free node of the first that has any.
  std::optional<Engine::Vector2Int> FindNearestNode(Engine::Vector2 position) const;
  std::optional<Engine::Vector2> FindNearestNodePosition(Engine::Vector2 position) const;

 private:
  /// The distance to the node, if it is free.
  std::optional<float> CheckNearestNodeCandidate(Engine::Vector2 position, Engine::Vector2Int node) const;
  Engine::Vector2 CenterOf(Engine::Vector2Int node) const {
    return _gridStartPosition + _gridStep * static_cast<Engine::Vector2>(node);
  }

  std::shared_ptr<const BitArray2D> _levelGrid;
  float _gridStep = 1;
  Engine::Vector2 _gridStartPosition;
  std::optional<AStar> _aStar;
  std::vector<Engine::Vector2Int> _path;
};

}  // namespace Feature::Gameplay
