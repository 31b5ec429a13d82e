#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider2D;
}  // namespace Engine

namespace Feature::Gameplay {

/// Builds an arena's scenery from rows of letters, one letter to a node of the `Level`'s grid, so that the scenery and
/// the robots' idea of it cannot disagree. The floor's surface lies at the height 0.
///
///   .  air      =  platform      #  pillar      b  box      x  barrel      S  where the player starts
class ArenaMap final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void BuildFrame();
  void BuildCell(Engine::Vector2Int cell);
  /// The piece's collider, and its picture if it has one, are made to cover the area.
  void Place(const Engine::Template<Engine::BoxCollider2D>& piece, const Engine::Rect& area);
  void PlaceObstacle(const Engine::Template<Engine::BoxCollider2D>& piece, const Engine::Rect& area);
  void PlaceProp(const Engine::Template<>& prop, Engine::Vector2Int cell);

  /// Counted from the bottom left. Outside the map there is a blank.
  char At(Engine::Vector2Int cell) const;
  /// The last of the like cells that follow in that direction.
  Engine::Vector2Int EndOfRun(Engine::Vector2Int cell, Engine::Vector2Int direction) const;
  Engine::Vector2 CenterOf(Engine::Vector2Int cell) const;
  /// The height of the nearest surface under the cell.
  float SurfaceBelow(Engine::Vector2Int cell) const;
  Engine::Vector2Int Size() const { return {static_cast<int>(_rows.front().size()), static_cast<int>(_rows.size())}; }

  /// The top row first.
  std::vector<std::string> _rows;
  Engine::Template<Engine::BoxCollider2D> _floor;
  Engine::Template<Engine::BoxCollider2D> _wall;
  Engine::Template<Engine::BoxCollider2D> _ceiling;
  Engine::Template<Engine::BoxCollider2D> _platform;
  Engine::Template<Engine::BoxCollider2D> _pillar;
  /// An unseen margin over and under an obstacle, which only the robots' rays meet. Without it a robot takes a line
  /// that is free for its middle, and hangs on the edge by its legs.
  Engine::Template<Engine::BoxCollider2D> _berth;
  Engine::Template<> _box;
  Engine::Template<> _barrel;
  Engine::Ref<Engine::Transform> _props;
  Engine::Ref<Engine::Transform> _bottomLeft;
  Engine::Ref<Engine::Transform> _topRight;
  Engine::Ref<Engine::Transform> _spawnPoint;

  float _step = 1;
};

}  // namespace Feature::Gameplay
