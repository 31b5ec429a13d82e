/*
 * Measures the arena between two corner markers, tests each node of a grid for obstacles, and
 * serves positions and paths from the result. Cells are kept as single numbers, row by row, and
 * turned into nodes and world positions when needed. The grid of blocked bits is shared with the
 * Pathfinding component, while the list of free cells feeds the spawn points and random draws, so
 * BuildGrid must run before any of these are asked for.
 */
#include "battle/level/Level.h"

#include "battle/flow/GameplayContext.h"
#include "battle/level/Pathfinding.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void Level::Describe(Fields& fields) {
  fields("_bottomLeft", _bottomLeft).Required();
  fields("_topRight", _topRight).Required();
  fields("_gridStep", _gridStep);
  fields("_obstaclesMask", _obstaclesMask);
  fields("_background", _background).Required();
  fields("_spawnPoint", _spawnPoint).Required();
  fields.Check(_gridStep > 0, "_gridStep must be above 0");
}

void Level::Init(GameplayContext& context) {
  _context = context;
  BuildGrid();
}

void Level::SetBackgroundSprite(std::shared_ptr<Sprite> sprite) { _background->SetSprite(std::move(sprite)); }

void Level::BuildGrid() {
  _minCorner = _bottomLeft->Position();
  _maxCorner = _topRight->Position();
  const Vector2 size = _maxCorner - _minCorner;
  // Whole steps only, with the remainder split between both sides: a width of 10.5 at a step of 1
  // gives 10 steps, 11 nodes, and a first node 0.25 in from the corner.
  const Vector2Int steps{Math::FloorToInt(size.x / _gridStep), Math::FloorToInt(size.y / _gridStep)};
  _gridWidth = steps.x + 1;
  _gridHeight = steps.y + 1;
  _gridStartPosition = _minCorner + (size - static_cast<Vector2>(steps) * _gridStep) / 2;

  // The order matters: the pathfinder is set up on the filled grid, and the spawn points are
  // picked from the free cells.
  FindFreeCells();
  _pathfinding = GetSceneObject().AddComponent<Pathfinding>();
  _pathfinding->Init(_levelGrid, _gridStep, _gridStartPosition);
  FindSpawnPoints();
}

void Level::FindFreeCells() {
  _levelGrid = std::make_shared<BitArray2D>(_gridWidth, _gridHeight);
  _freeCells.clear();
  for (int cell = 0; cell < _gridWidth * _gridHeight; ++cell) {
    const auto [x, y] = NodeOf(cell);
    const bool isBlocked{Physics2D::OverlapCircle(CenterOf(cell), _gridStep / 2, _obstaclesMask)};
    _levelGrid->Set(x, y, isBlocked);
    if (!isBlocked) _freeCells.push_back(cell);
  }
}

void Level::FindSpawnPoints() {
  const Vector2 marker = _spawnPoint->Position();
  _mainCharacterSpawnPoint = _companionSpawnPoint = marker;
  float nearest = Math::kInfinity;
  float secondNearest = Math::kInfinity;
  for (const Vector2 position : AllFreePositions()) {
    const float distance = Distance(marker, position);
    if (distance < nearest) {
      // The former best becomes the second best, so one pass finds both. With a single free cell
      // the companion stays on the marker, and with none both do.
      _companionSpawnPoint = std::exchange(_mainCharacterSpawnPoint, position);
      secondNearest = std::exchange(nearest, distance);
    } else if (distance < secondNearest) {
      _companionSpawnPoint = position;
      secondNearest = distance;
    }
  }
}

bool Level::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& path) const {
  ++_pathSearchCount;
  return _pathfinding->FindPath(from, to, path);
}

std::optional<Vector2> Level::FindNearestNodePosition(Vector2 position) const {
  return _pathfinding->FindNearestNodePosition(position);
}

bool Level::IsFree(int x, int y) const { return _levelGrid->IsClear(x, y); }

std::vector<Vector2> Level::FreePointsNearGround() const {
  std::vector<Vector2> points;
  for (const int cell : _freeCells) {
    const auto [x, y] = NodeOf(cell);
    // IsFree is also false outside the grid, so the bottom row counts as standing on ground, and
    // so does the space past the side edges.
    if (!IsFree(x - 1, y - 1) && !IsFree(x, y - 1) && !IsFree(x + 1, y - 1)) points.push_back(CenterOf(cell));
  }
  return points;
}

Vector2 Level::RandomFreePosition() const {
  if (_freeCells.empty()) throw InvalidOperationError("The level has no free position.");
  return CenterOf(_freeCells[Random::Range(0, static_cast<int>(_freeCells.size()))]);
}

std::vector<Vector2> Level::RandomCapsulesPositions(int amount) const {
  std::vector<int> remaining = _freeCells;
  std::vector<Vector2> positions;
  while (std::ssize(positions) < amount && !remaining.empty()) {
    const auto drawn = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
    positions.push_back(CenterOf(*drawn));
    // Drawing from a copy and removing each drawn cell keeps the positions distinct and leaves the
    // level's own list whole.
    remaining.erase(drawn);
  }
  return positions;
}

}  // namespace Feature::Gameplay
