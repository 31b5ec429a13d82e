/*
 * Builds an arena from rows of letters: first the frame around the grid, then the pieces and props
 * cell by cell. Cells count from the bottom left, and CenterOf() turns them into world positions
 * with the level's grid step, centred on x = 0 and with the floor's surface at y = 0. A run of
 * platform or pillar letters becomes a single piece, built when the scan meets its first cell.
 */
#include "battle/level/ArenaMap.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

enum Letter : char { kAir = '.', kPlatform = '=', kPillar = '#', kBox = 'b', kBarrel = 'x', kStart = 'S' };
// Ends in '\0' because find_first_not_of() takes it as a C string.
constexpr char kLetters[] = {kAir, kPlatform, kPillar, kBox, kBarrel, kStart, '\0'};

/// From the outermost nodes to the frame: a little more than half a fighter's height.
constexpr float kClearance = 1.5f;
/// Enough to fill the widest screen, and to stop the hardest throw.
constexpr Vector2 kFrameThickness{12, 6};
/// How far a piece reaches beyond the centres of its cells.
constexpr Vector2 kPlatformReach{0.9f, 0.45f};
constexpr Vector2 kPillarReach{0.9f, 0.9f};
/// A little less than half a fighter, whose middle must stay outside it.
constexpr Vector2 kBerth{0.2f, 1.15f};
constexpr float kPropHeight = 1.1f;

constexpr Vector2Int kRight{1, 0};
constexpr Vector2Int kUp{0, 1};

}  // namespace

void ArenaMap::Describe(Fields& fields) {
  fields("_rows", _rows);
  fields("_floor", _floor).Required();
  fields("_wall", _wall).Required();
  fields("_ceiling", _ceiling).Required();
  fields("_platform", _platform).Required();
  fields("_pillar", _pillar).Required();
  fields("_berth", _berth).Required();
  fields("_box", _box).Required();
  fields("_barrel", _barrel).Required();
  fields("_props", _props).Required();
  fields("_bottomLeft", _bottomLeft).Required();
  fields("_topRight", _topRight).Required();
  fields("_spawnPoint", _spawnPoint).Required();

  const auto isSound = [this](const std::string& row) {
    // The test for an empty list in the check below comes first, so front() is reached only when
    // there is a row.
    return !row.empty() && row.size() == _rows.front().size() && row.find_first_not_of(kLetters) == row.npos;
  };
  fields.Check(!_rows.empty() && std::ranges::all_of(_rows, isSound),
               "_rows must be of one length, and made of the letters . = # b x S");
}

void ArenaMap::OnCreate() {
  // Must be set before anything is built, since CenterOf() multiplies by it.
  _step = GetComponent<Level>()->GridStep();
  BuildFrame();
  for (int y = 0; y < Size().y; ++y) {
    for (int x = 0; x < Size().x; ++x) BuildCell({x, y});
  }
}

void ArenaMap::BuildFrame() {
  // The level's rectangle takes in one ring of nodes inside the frame.
  _bottomLeft->SetPosition(CenterOf({-1, -1}));
  // Size() is one past the last cell on both axes, mirroring the {-1, -1} of the other corner.
  _topRight->SetPosition(CenterOf(Size()));

  const Vector2 clearance = Vector2::One() * kClearance;
  // The clearance cancels the height of the lowest cell centres, so the inner bottom edge, the
  // floor's surface, is at 0.
  const Vector2 innerMin = CenterOf({0, 0}) - clearance;
  const Vector2 innerMax = CenterOf(Size() - kRight - kUp) + clearance;
  const Vector2 outerMin = innerMin - kFrameThickness;
  const Vector2 outerMax = innerMax + kFrameThickness;
  Place(_ceiling, Rect::FromCorners({outerMin.x, innerMax.y}, outerMax));
  Place(_wall, Rect::FromCorners(outerMin, {innerMin.x, outerMax.y}));
  Place(_wall, Rect::FromCorners({innerMax.x, outerMin.y}, outerMax));
  Place(_floor, Rect::FromCorners(outerMin, {outerMax.x, innerMin.y}));
}

void ArenaMap::BuildCell(Vector2Int cell) {
  switch (At(cell)) {
    case kPlatform:
      // The cell to the left has already started this run, so only its leftmost cell places a
      // piece.
      if (At(cell - kRight) == kPlatform) break;
      // With a step of 2, a run of three cells spans 4 between its end centres and becomes 4 + 2 *
      // 0.9 = 5.8 wide.
      PlaceObstacle(_platform, Rect::FromCorners(CenterOf(cell) - kPlatformReach,
                                                 CenterOf(EndOfRun(cell, kRight)) + kPlatformReach));
      break;
    case kPillar: {
      // Rows are scanned upwards, so the lowest cell of a column builds all of it.
      if (At(cell - kUp) == kPillar) break;
      Vector2 foot = CenterOf(cell) - kPillarReach;
      // The reach alone would leave the foot at 1.5 - 0.9 = 0.6, hanging above the floor.
      if (cell.y == 0) foot.y = 0;
      PlaceObstacle(_pillar, Rect::FromCorners(foot, CenterOf(EndOfRun(cell, kUp)) + kPillarReach));
      break;
    }
    case kBox:
      PlaceProp(_box, cell);
      break;
    case kBarrel:
      PlaceProp(_barrel, cell);
      break;
    case kStart:
      // If the letter occurs more than once, the last one scanned wins: the highest row, then the
      // furthest right.
      _spawnPoint->SetPosition(CenterOf(cell));
      break;
  }
}

void ArenaMap::Place(const Template<BoxCollider2D>& piece, const Rect& area) {
  const Ref<BoxCollider2D> collider = Instantiate(piece, area.Center(), 0.0f, *this);
  // The picture is optional, while the collider always takes the area's size.
  if (const auto picture = collider->GetComponent<SpriteRenderer>()) picture->SetSize(area.Size());
  collider->SetSize(area.Size());
}

void ArenaMap::PlaceObstacle(const Template<BoxCollider2D>& piece, const Rect& area) {
  Place(piece, area);
  // The berth reaches past the piece on both sides, hence twice the margin: a piece 1.8 wide gets
  // one of 2.2.
  Place(_berth, Rect::FromCenter(area.Center(), area.Size() + 2 * kBerth));
}

void ArenaMap::PlaceProp(const Template<>& prop, Vector2Int cell) {
  // Props stand on whatever is below their cell, not at its centre. Over the bare floor the middle
  // is at 0 + 1.1 / 2 = 0.55.
  Instantiate(prop, Vector2{CenterOf(cell).x, SurfaceBelow(cell) + kPropHeight / 2}, 0.0f, _props);
}

char ArenaMap::At(Vector2Int cell) const {
  const bool isInside = cell.x >= 0 && cell.x < Size().x && cell.y >= 0 && cell.y < Size().y;
  // The first row is the top of the arena, so y is flipped: of 10 rows, y = 0 reads row 9. The
  // blank given outside matches no letter, which lets callers look past the edge.
  return isInside ? _rows[Size().y - 1 - cell.y][cell.x] : ' ';
}

// The cell must lie inside the map, where the blank beyond the edge ends the run at the latest.
Vector2Int ArenaMap::EndOfRun(Vector2Int cell, Vector2Int direction) const {
  while (At(cell + direction) == At(cell)) cell = cell + direction;
  return cell;
}

Vector2 ArenaMap::CenterOf(Vector2Int cell) const {
  // Five columns with a step of 2 start at -4 and end at 4.
  const Vector2 firstCell{-static_cast<float>(Size().x - 1) * _step / 2, kClearance};
  return firstCell + static_cast<Vector2>(cell) * _step;
}

// Looks down from the cell to the first platform or pillar and returns its top edge, or the
// floor's 0 if there is none. With a step of 2, a platform at y = 2 has its centre at 5.5 and its
// top at 5.95.
float ArenaMap::SurfaceBelow(Vector2Int cell) const {
  for (; cell.y >= 0; --cell.y) {
    if (At(cell) == kPlatform) return CenterOf(cell).y + kPlatformReach.y;
    if (At(cell) == kPillar) return CenterOf(cell).y + kPillarReach.y;
  }
  return 0;
}

}  // namespace Feature::Gameplay
