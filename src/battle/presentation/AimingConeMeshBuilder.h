#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {
struct Mesh;
namespace Physics2D {
class RaysFrom;
}
}  // namespace Engine

namespace Feature::Gameplay {

/// Marks the object whose mesh renderer draws the aiming cone.
class AimingConeMeshVisual final : public Engine::Component {};

/// Shapes the fan of a gun's field of fire, cut short by obstacles and fading toward its range.
class AimingConeMeshBuilder final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  struct RaycastData {
    bool Hit = false;
    Engine::Vector2 Point;
    float Distance = 0;
    Engine::Vector2 Direction;
  };

  /// The last point on each side of an obstacle's edge.
  struct MeshEdgePosition {
    RaycastData PointA;
    RaycastData PointB;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  bool IsAiming() const;
  void Rebuild();
  static RaycastData Cast(const Engine::Physics2D::RaysFrom& rays, Engine::Vector2 origin, Engine::Vector2 direction,
                          float length);
  bool IsEdgeBetween(const RaycastData& first, const RaycastData& second) const;
  MeshEdgePosition FindMeshEdgePosition(const Engine::Physics2D::RaysFrom& rays, Engine::Vector2 origin,
                                        const RaycastData& minCast, const RaycastData& maxCast) const;

  Engine::Ref<Character> _character;
  Engine::LayerMask _obstaclesMask;
  Engine::Ref<AimingConeMeshVisual> _visual;
  /// Rays a degree.
  float _meshDensity = 0.2f;
  int _edgePrecision = 3;
  float _edgeThreshold = 0.5f;
  std::shared_ptr<Engine::Material> _playerMaterial;
  std::shared_ptr<Engine::Material> _enemyMaterial;

  std::shared_ptr<Engine::Mesh> _mesh;
};

}  // namespace Feature::Gameplay
