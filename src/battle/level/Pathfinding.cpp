/*
 * Translates between world positions and grid nodes around an A* search. Each end of a path is
 * first snapped to a free node nearby, the search runs between those nodes, and its result is
 * turned back into world positions. Init must come before any query, since it supplies both the
 * grid and the search.
 */
#include "battle/level/Pathfinding.h"

#include "engine/core/Rect.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr int kSearchRings = 5;
}

void Pathfinding::Init(std::shared_ptr<const BitArray2D> levelGrid, float gridStep, Vector2 gridStartPosition) {
  _levelGrid = std::move(levelGrid);
  _gridStep = gridStep;
  _gridStartPosition = gridStartPosition;
  _aStar.emplace(*_levelGrid);
}

bool Pathfinding::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& path) {
  path.clear();
  const std::optional<Vector2Int> start = FindNearestNode(from);
  const std::optional<Vector2Int> destination = FindNearestNode(to);
  if (!start || !destination || !_aStar->FindPath(*start, *destination, _path)) return false;

  path.push_back(from);
  for (const Vector2Int node : _path) path.push_back(CenterOf(node));
  path.push_back(to);
  return true;
}

std::optional<Vector2Int> Pathfinding::FindNearestNode(Vector2 position) const {
  const Vector2 onGrid = (position - _gridStartPosition) / _gridStep;
  const Vector2 reach = Vector2::One() * kSearchRings;
  const auto gridSize = static_cast<Vector2>(Vector2Int{_levelGrid->Width(), _levelGrid->Height()});
  // Positions more than five steps outside the grid are turned away before any node is tried.
  if (!Rect::FromCorners(-reach, gridSize + reach).Contains(onGrid)) return std::nullopt;

  std::optional<Vector2Int> nearest;
  float best = Math::kInfinity;
  const auto consider = [&](int x, int y) {
    const std::optional<float> distance = CheckNearestNodeCandidate(position, {x, y});
    // On a tie the node considered first stays. Blocked nodes and those outside the grid have no
    // distance, and drop out here.
    if (!distance || *distance >= best) return;
    best = *distance;
    nearest = {x, y};
  };
  const Vector2Int corner{Math::FloorToInt(onGrid.x), Math::FloorToInt(onGrid.y)};
  // Ring 0 is the four corners of the cell around the position: (2.3, 4.8) in grid steps tries x 2
  // and 3 with y 4 and 5. Ring 1 is the border of the square from (1, 3) to (4, 6).
  for (int ring = 0; ring < kSearchRings && !nearest; ++ring) {
    const Vector2Int low = corner - Vector2Int{ring, ring};
    const Vector2Int high = corner + Vector2Int{ring + 1, ring + 1};
    for (int x = low.x; x <= high.x; ++x) {
      consider(x, low.y);
      consider(x, high.y);
    }
    // The rows above have already taken the corners, so the columns leave them out.
    for (int y = low.y + 1; y < high.y; ++y) {
      consider(low.x, y);
      consider(high.x, y);
    }
  }
  return nearest;
}

std::optional<Vector2> Pathfinding::FindNearestNodePosition(Vector2 position) const {
  const std::optional<Vector2Int> node = FindNearestNode(position);
  return node ? std::optional(CenterOf(*node)) : std::nullopt;
}

std::optional<float> Pathfinding::CheckNearestNodeCandidate(Vector2 position, Vector2Int node) const {
  return _levelGrid->IsClear(node.x, node.y) ? std::optional(Distance(position, CenterOf(node))) : std::nullopt;
}

}  // namespace Feature::Gameplay
