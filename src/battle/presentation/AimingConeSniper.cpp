/*
 * Shows a line from the sniper's muzzle to the first obstacle during the last part of the aiming.
 * Each frame finds the shooting component if it is not known yet, decides whether the line is due,
 * and only then places it and sets its width.
 */
#include "battle/presentation/AimingConeSniper.h"

#include <utility>

#include "battle/character/Character.h"
#include "battle/weapons/SniperWeaponShooting.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void AimingConeSniper::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_obstaclesMask", _obstaclesMask);
  fields("_visual", _visual).Required();
  fields("_aimingTime1", _aimingTime1);
  fields("_aimingTime2", _aimingTime2);
  fields("_lineWidth1", _lineWidth1);
  fields("_lineWidth2", _lineWidth2);
  fields("_friendlyLineMaterial", _friendlyLineMaterial);
}

void AimingConeSniper::OnFrame() {
  const Ref<Weapon>& gun = _character->GetWeapon();
  // The search is repeated on each frame until it succeeds, then the result is kept.
  if (gun && !_weaponShooting) _weaponShooting = gun->GetComponentInChildren<SniperWeaponShooting>();

  const bool isShown = IsAboutToShoot();
  _visual->GetSceneObject().SetActive(isShown);
  if (!isShown) return;
  PlaceLine();
  // The exchange makes this a one-time swap. The team is tested first, so the flag stays false for
  // other teams and their line keeps the material it came with.
  if (_character->GetTeamId() == Configs::TeamId::Player && !std::exchange(_isFriendly, true))
    _visual->SetMaterial(_friendlyLineMaterial);
}

bool AimingConeSniper::IsAboutToShoot() const {
  if (!_weaponShooting || _character->IsDead() || _character->IsInvisible() || _character->IsFrozen()) return false;
  // With times of 1 and 0.5, the line appears when 1.5 seconds are left.
  return !_character->GetWeapon()->IsDisabled() && _weaponShooting->IsAiming() &&
         _weaponShooting->AimingTimeLeft() <= _aimingTime1 + _aimingTime2;
}

void AimingConeSniper::PlaceLine() const {
  const Weapon& gun = *_character->GetWeapon();
  const Vector2 start = gun.ShootingStartPoint().Position();
  const RaycastHit2D hit = Physics2D::Raycast(start, gun.Direction(), gun.ShootingDistance(), _obstaclesMask);
  _visual->SetPositionCount(2);
  _visual->SetPosition(0, start);
  // With nothing in the way, the line runs to the gun's full range.
  _visual->SetPosition(1, hit ? hit.point : start + gun.Direction() * gun.ShootingDistance());

  // With the same times, the first width holds until 0.5 seconds are left, and the second from
  // then on.
  const float width = _weaponShooting->AimingTimeLeft() > _aimingTime2 ? _lineWidth1 : _lineWidth2;
  _visual->SetStartWidth(width);
  _visual->SetEndWidth(width);
}

}  // namespace Feature::Gameplay
