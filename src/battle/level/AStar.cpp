/*
 * Searches a grid with A*, keeping the open list sorted so that the cheapest node is popped from
 * its back. Each expanded cell stores its parent in the closed list, and the path is read by
 * following those parents from the destination and reversing them.
 */
#include "battle/level/AStar.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr int kStraightCost = 10;
// About 10 times the square root of 2, which keeps costs in whole numbers.
constexpr int kDiagonalCost = 14;
}  // namespace

bool AStar::FindPath(Vector2Int start, Vector2Int destination, std::vector<Vector2Int>& pathNodes) {
  _start = start;
  _destination = destination;
  pathNodes.clear();
  std::ranges::fill(_closedList, std::nullopt);
  _openList.assign(1, {start, start, 0, Heuristic(start)});

  while (!_openList.empty() && _openList.back().position != destination) CheckNextNode();
  if (_openList.empty()) {
    Log::Message("AStar: failed to find a path");
    return false;
  }

  // The destination is never expanded, so its parent is recorded here for the walk back. If it is
  // also the start, the path is that one node.
  ClosedParent(destination) = _openList.back().parent;
  pathNodes.push_back(destination);
  while (pathNodes.back() != _start) pathNodes.push_back(*ClosedParent(pathNodes.back()));
  std::ranges::reverse(pathNodes);
  return true;
}

float AStar::Heuristic(Vector2Int position) const {
  const int dx = std::abs(position.x - _destination.x);
  const int dy = std::abs(position.y - _destination.y);
  // For 3 across and 1 up: one diagonal and two straight steps, 14 + 20 = 34.
  return static_cast<float>(kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy));
}

void AStar::CheckNextNode() {
  const Node node = _openList.back();
  _openList.pop_back();
  // A cell can be queued twice at different costs; the cheaper copy came out first, so this one is
  // dropped.
  if (ClosedParent(node.position)) return;
  ClosedParent(node.position) = node.parent;

  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Vector2Int next = node.position + Vector2Int{dx, dy};
      if (!_map.IsClear(next.x, next.y) || ClosedParent(next)) continue;
      AddNode(next, node.position, node.G + (dx == 0 || dy == 0 ? kStraightCost : kDiagonalCost));
    }
  }
}

// Scans from the cheap end. A copy of the cell that costs no more makes the new node pointless; a
// dearer copy stays queued.
void AStar::AddNode(Vector2Int position, Vector2Int parent, float g) {
  const Node node{position, parent, g, Heuristic(position)};
  auto place = _openList.rbegin();
  for (; place != _openList.rend() && place->F() <= node.F(); ++place) {
    if (place->position == position) return;
  }
  _openList.insert(place.base(), node);
}

}  // namespace Feature::Gameplay
