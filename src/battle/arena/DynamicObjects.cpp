/*
 * Gathers the boxes already placed under this object and adds the mission's boxes and barrels in
 * random stacks. Init takes the level's free points in random order, finds the ground below each
 * and builds a stack of up to three there, until the mission's numbers are used up or the points
 * run out. The new boxes join the main list only at the end.
 */
#include "battle/arena/DynamicObjects.h"

#include <algorithm>

#include "battle/flow/GameplayContext.h"
#include "battle/flow/MissionConfig.h"
#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

// A point with no ground within this distance below it is skipped.
constexpr float kFarthestGround = 8;

// The width is the whole span: 2 gives an offset from -1 to 1.
Vector2 SidewaysScatter(float width) { return {Random::Range(-0.5f, 0.5f) * width, 0}; }

}  // namespace

void DynamicObjects::Describe(Fields& fields) {
  fields("_groundLayerMask", _groundLayerMask);
  fields("_minBoxDistance", _minBoxDistance);
  fields("_boxHeight", _boxHeight);
  fields("_secondBoxProbability", _secondBoxProbability);
  fields("_thirdBoxProbability", _thirdBoxProbability);
  fields("_maxFirstBoxOffset", _maxFirstBoxOffset);
  fields("_maxSecondBoxOffset", _maxSecondBoxOffset);
  fields("_destructibleBoxPrefab", _destructibleBoxPrefab).Required();
  fields("_explosiveBarrelPrefab", _explosiveBarrelPrefab).Required();
}

void DynamicObjects::Init(GameplayContext& context) {
  _context = context;
  _boxes = GetComponentsInChildren<DestructibleBox>();
  for (const auto& box : _boxes) box->Init(context);

  // A negative number counts as none; it would otherwise distort the draw in NextBoxToSpawn.
  _boxesToSpawn = std::max(0, context.GetMissionConfig().DestructibleBoxes);
  _barrelsToSpawn = std::max(0, context.GetMissionConfig().ExplosiveBarrels);
  Scatter();
  _boxes.insert(_boxes.end(), _spawnedBoxes.begin(), _spawnedBoxes.end());
  _spawnedBoxes.clear();
}

const std::vector<Ref<DestructibleBox>>& DynamicObjects::DestructibleBoxes() {
  // This may shift the list, so do not call it again while walking the result.
  std::erase(_boxes, Ref<DestructibleBox>());
  return _boxes;
}

void DynamicObjects::Scatter() {
  std::vector<Vector2> points = _context->GetLevel()->FreePointsNearGround();
  Random::Shuffle(points);
  for (const Vector2 point : points) {
    if (!HasBoxesToSpawn()) return;
    if (const auto ground = Physics2D::Raycast(point, Vector2::Down(), kFarthestGround, _groundLayerMask))
      PlaceStack(point + Vector2::Down() * ground.distance);
  }
}

void DynamicObjects::PlaceStack(Vector2 ground) {
  // Positions are box centres: with a height of 1 they lie about 0.5, 1.5 and 2.5 above the
  // ground.
  Vector2 position = ground + SidewaysScatter(_maxFirstBoxOffset) + Vector2::Up() * (_boxHeight / 2);
  if (!TryPlace(position)) return;
  for (const float probability : {_secondBoxProbability, _thirdBoxProbability}) {
    // The third box is tried only on top of a second: chances of 0.5 and 0.4 give three boxes in
    // about 0.2 of the stacks, if nothing is in the way.
    if (!HasBoxesToSpawn() || Random::Value() >= probability) return;
    position += SidewaysScatter(_maxSecondBoxOffset) + Vector2::Up() * _boxHeight;
    if (!TryPlace(position)) return;
  }
}

bool DynamicObjects::TryPlace(Vector2 position) {
  const auto isInTheWay = [&](const auto& box) { return Distance(box->Position(), position) < _minBoxDistance; };
  // Refused before a box is drawn, so a blocked spot uses up none of the mission's numbers.
  if (std::ranges::any_of(_boxes, isInTheWay)) return false;
  _spawnedBoxes.push_back(Instantiate(NextBoxToSpawn(), position, 0.0f, *this));
  _spawnedBoxes.back()->Init(*_context);
  return true;
}

const Template<DestructibleBox>& DynamicObjects::NextBoxToSpawn() {
  // Draws in proportion to what is left: with 6 boxes and 2 barrels, a roll of 0 or 1 is a barrel.
  // At least one must be left, and the upper bound must be excluded, or with only 2 barrels left a
  // roll of 2 would take a box that is not there.
  const bool isBarrel = Random::Range(0, _boxesToSpawn + _barrelsToSpawn) < _barrelsToSpawn;
  --(isBarrel ? _barrelsToSpawn : _boxesToSpawn);
  return isBarrel ? _explosiveBarrelPrefab : _destructibleBoxPrefab;
}

}  // namespace Feature::Gameplay
