#pragma once

#include <optional>
#include <vector>

#include "battle/level/BitArray2D.h"
#include "engine/core/Vector2.h"

namespace Feature::Gameplay {

/// The shortest way over a grid's clear bits, in eight directions. Once warmed up, a search allocates nothing.
class AStar {
 public:
  /// The map must outlive the search.
  explicit AStar(const BitArray2D& map) : _map(map), _closedList(map.Width() * map.Height()) {}

  /// Refills `pathNodes`, both ends included. The two must be nodes of the map.
  bool FindPath(Engine::Vector2Int start, Engine::Vector2Int destination, std::vector<Engine::Vector2Int>& pathNodes);

 private:
  struct Node {
    Engine::Vector2Int position;
    Engine::Vector2Int parent;
    /// The cost from the start.
    float G = 0;
    /// The estimate of the rest.
    float H = 0;

    float F() const { return G + H; }
  };

  float Heuristic(Engine::Vector2Int position) const;
  void CheckNextNode();
  void AddNode(Engine::Vector2Int position, Engine::Vector2Int parent, float g);
  std::optional<Engine::Vector2Int>& ClosedParent(Engine::Vector2Int node) {
    return _closedList[node.x + node.y * _map.Width()];
  }

  const BitArray2D& _map;
  Engine::Vector2Int _start;
  Engine::Vector2Int _destination;
  /// The cheapest is last; among equals, the oldest.
  std::vector<Node> _openList;
  /// By cell, the parent of each node that has been expanded.
  std::vector<std::optional<Engine::Vector2Int>> _closedList;
};

}  // namespace Feature::Gameplay
