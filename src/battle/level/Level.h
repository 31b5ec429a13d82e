#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

class BitArray2D;
class Pathfinding;

/// Lays a grid over the arena, and answers where there is room and how to get there. The grid is made once, before the
/// boxes are placed: only the scenery is ever an obstacle.
class Level final : public Engine::Component {
 public:
  void Init(GameplayContext& context);
  /// The part of `Init` that needs no battle.
  void BuildGrid();
  void SetBackgroundSprite(std::shared_ptr<Engine::Sprite> sprite);

  Engine::Vector2 MainCharacterSpawnPoint() const { return _mainCharacterSpawnPoint; }
  Engine::Vector2 CompanionSpawnPoint() const { return _companionSpawnPoint; }
  Engine::Vector2 BottomLeft() const { return _minCorner; }
  Engine::Vector2 TopRight() const { return _maxCorner; }
  float GridStep() const { return _gridStep; }

  /// Refills `path`, from `from` itself to `to` itself. It is left empty when there is no way.
  bool FindPath(Engine::Vector2 from, Engine::Vector2 to, std::vector<Engine::Vector2>& path) const;
  /// How often a path has been looked for.
  int PathSearchCount() const { return _pathSearchCount; }
  std::optional<Engine::Vector2> FindNearestNodePosition(Engine::Vector2 position) const;

  bool IsFree(int x, int y) const;
  /// Row by row, from the bottom.
  auto AllFreePositions() const {
    return _freeCells | std::views::transform([this](int cell) { return CenterOf(cell); });
  }
  /// The free positions with something under them, and under both their neighbours.
  std::vector<Engine::Vector2> FreePointsNearGround() const;
  Engine::Vector2 RandomFreePosition() const;
  /// All different; fewer than `amount` when there are not that many.
  std::vector<Engine::Vector2> RandomCapsulesPositions(int amount) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void FindFreeCells();
  void FindSpawnPoints();
  Engine::Vector2Int NodeOf(int cell) const { return {cell % _gridWidth, cell / _gridWidth}; }
  Engine::Vector2 CenterOf(int cell) const {
    return _gridStartPosition + _gridStep * static_cast<Engine::Vector2>(NodeOf(cell));
  }

  Engine::Ref<Engine::Transform> _bottomLeft;
  Engine::Ref<Engine::Transform> _topRight;
  float _gridStep = 1;
  Engine::LayerMask _obstaclesMask;
  Engine::Ref<Engine::SpriteRenderer> _background;
  Engine::Ref<Engine::Transform> _spawnPoint;

  Engine::Ref<GameplayContext> _context;
  Engine::Vector2 _minCorner;
  Engine::Vector2 _maxCorner;
  Engine::Vector2 _mainCharacterSpawnPoint;
  Engine::Vector2 _companionSpawnPoint;
  std::shared_ptr<BitArray2D> _levelGrid;
  Engine::Vector2 _gridStartPosition;
  int _gridWidth = 0;
  int _gridHeight = 0;
  std::vector<int> _freeCells;
  Engine::Ref<Pathfinding> _pathfinding;
  mutable int _pathSearchCount = 0;
};

}  // namespace Feature::Gameplay
