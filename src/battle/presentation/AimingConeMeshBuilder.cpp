/*
 * Draws the gun's field of fire as a triangle fan, refilled on each frame in which the fighter is
 * able to aim. Rays go out from the muzzle in order of angle, and the points they reach become the
 * rim of the mesh. Where two neighbouring rays disagree about an obstacle, a bisection adds two
 * points close to its corner, so that the rim follows the corner without a denser fan. The mesh is
 * made on enabling and handed to the visual's renderer, while the material is chosen at the start.
 */
#include "battle/presentation/AimingConeMeshBuilder.h"

#include "battle/character/Character.h"
#include "battle/weapons/RayFan.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshRenderer.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
// Room reserved ahead, not a limit: a wider or denser fan just makes the vectors grow.
constexpr size_t kUsualPoints = 32;
}

void AimingConeMeshBuilder::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject();
  fields("_obstaclesMask", _obstaclesMask);
  fields("_visual", _visual).Required();
  fields("_meshDensity", _meshDensity);
  fields("_edgePrecision", _edgePrecision);
  fields("_edgeThreshold", _edgeThreshold);
  fields("_playerMaterial", _playerMaterial);
  fields("_enemyMaterial", _enemyMaterial);
}

void AimingConeMeshBuilder::OnEnable() {
  _mesh = std::make_shared<Mesh>();
  _mesh->name = "AimingConeMesh";
  _mesh->vertices.reserve(kUsualPoints);
  _mesh->triangles.reserve(3 * kUsualPoints);
  _visual->GetComponent<MeshRenderer>()->SetMesh(_mesh);
}

void AimingConeMeshBuilder::OnStart() {
  // Without a character the cone takes the enemy's material.
  const bool isFriend = _character && _character->GetTeamId() == Configs::TeamId::Player;
  _visual->GetComponent<MeshRenderer>()->SetMaterial(isFriend ? _playerMaterial : _enemyMaterial);
}

void AimingConeMeshBuilder::OnFrame() {
  const bool isAiming = IsAiming();
  _visual->GetSceneObject().SetActive(isAiming);
  // `Rebuild` dereferences the character and its weapon unchecked, so it must stay behind
  // `IsAiming`.
  if (isAiming) Rebuild();
}

bool AimingConeMeshBuilder::IsAiming() const {
  if (!_character || _character->IsDead() || _character->IsInvisible() || _character->IsFrozen()) return false;
  const Ref<Weapon>& weapon = _character->GetWeapon();
  return weapon && !weapon->IsReloading() && !weapon->IsDisabled();
}

void AimingConeMeshBuilder::Rebuild() {
  const Weapon& weapon = *_character->GetWeapon();
  const Vector2 origin = weapon.ShootingStartPoint().Position();
  const float range = weapon.ShootingDistance();
  // Rays are cast in world space, but vertices are read in the visual's own space.
  const Matrix toVisual = _visual->GetTransform().LocalToWorld().Inverse();

  _mesh->Clear();
  // The muzzle must go in first: the triangles below name it as vertex 0.
  _mesh->AddVertex(toVisual.TransformPoint(origin));
  const auto addPoint = [&](const RaycastData& cast) {
    // Opaque at the muzzle and clear at full range: with a range of 10, a hit at 4 gets an alpha
    // of 0.6.
    const Color fade = Color::White().WithAlpha(Math::InverseLerp(range, 0, cast.Distance));
    const int index = _mesh->AddVertex(toVisual.TransformPoint(cast.Point), {}, Color32::From(fade));
    // The first rim point has index 1 and no neighbour yet. From index 2 on, each point closes a
    // triangle with the one before it.
    if (index > 1) _mesh->AddTriangle(0, index, index - 1);
  };

  const RayFan fan(weapon.Direction(), weapon.AimingConeAngle(), _meshDensity);
  const Physics2D::RaysFrom rays(origin, range, _obstaclesMask);
  RaycastData previous;
  for (int i = 0; i < fan.Count(); ++i) {
    const RaycastData cast = Cast(rays, origin, fan[i], range);
    // Before the first cast `previous` holds only defaults, which must not count as an edge.
    if (i > 0 && IsEdgeBetween(previous, cast)) {
      const MeshEdgePosition edge = FindMeshEdgePosition(rays, origin, previous, cast);
      // A lies on the previous ray's side and B on the new ray's. Swapping them would fold the fan
      // over itself.
      addPoint(edge.PointA);
      addPoint(edge.PointB);
    }
    addPoint(cast);
    previous = cast;
  }
}

AimingConeMeshBuilder::RaycastData AimingConeMeshBuilder::Cast(const Physics2D::RaysFrom& rays, Vector2 origin,
                                                               Vector2 direction, float length) {
  if (const RaycastHit2D hit = rays.Raycast(direction, length)) {
    return {true, hit.point, hit.distance, direction};
  }
  // A miss still yields a point, at full length, so the rim has no gaps.
  return {false, origin + direction * length, length, direction};
}

bool AimingConeMeshBuilder::IsEdgeBetween(const RaycastData& first, const RaycastData& second) const {
  // With a threshold of 0.5, hits at 4 and 4.3 pass for one surface, and hits at 4 and 4.6 for
  // two.
  return first.Hit != second.Hit || std::abs(first.Distance - second.Distance) > _edgeThreshold;
}

AimingConeMeshBuilder::MeshEdgePosition AimingConeMeshBuilder::FindMeshEdgePosition(const Physics2D::RaysFrom& rays,
                                                                                    Vector2 origin,
                                                                                    const RaycastData& minCast,
                                                                                    const RaycastData& maxCast) const {
  // The longer distance lets the middle rays reach whatever the farther of the two casts reached.
  const float length = std::max(minCast.Distance, maxCast.Distance);
  MeshEdgePosition edge{minCast, maxCast};
  // Each step halves the angle between A and B: rays 5 degrees apart are about 0.6 apart after 3
  // steps. With no steps the two casts come back as they were.
  for (int i = 0; i < _edgePrecision; ++i) {
    const RaycastData middle = Cast(rays, origin, (edge.PointA.Direction + edge.PointB.Direction).Normalized(), length);
    (IsEdgeBetween(minCast, middle) ? edge.PointB : edge.PointA) = middle;
  }
  return edge;
}

}  // namespace Feature::Gameplay
