/*
 * Looks for an enemy inside the weapon's aiming cone, and fires single bullets within that same
 * cone. FindTarget first asks HasEnemiesAround, a plain distance test over the pool, and casts its
 * fan of rays if that passes. The rays share one hit buffer, which belongs to the component. Init
 * must come before either job, since both need the character for its team and context.
 */
#include "battle/weapons/BaseWeaponShooting.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/RayFan.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponShotFX.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

// A cone of 30 degrees gets 30 * 0.5 = 15 gaps, and so 16 rays that lie 2 degrees apart.
constexpr float kRaysPerDegree = 0.5f;
/// A fighter's middle may lie this far beyond the range while its body is within it.
constexpr float kRangeMargin = 5;
/// Nearer than this, a fighter may reach into the cone from behind the muzzle.
constexpr float kPointBlank = 3;
constexpr size_t kUsualHits = 32;

}  // namespace

void BaseWeaponShooting::Describe(Fields& fields) {
  fields("_weapon", _weapon).OrFromSameObject().Required();
  fields("_targetLayer", _targetLayer);
  fields("_obstaclesLayer", _obstaclesLayer);
}

void BaseWeaponShooting::Init(Character& character) {
  _character = character;
  _raycastResults.reserve(kUsualHits);
}

bool BaseWeaponShooting::FindTarget() {
  if (!HasEnemiesAround()) return false;
  const Vector2 muzzle = _weapon->ShootingStartPoint().Position();
  const float range = _weapon->ShootingDistance();
  const RayFan fan(_weapon->Direction(), _weapon->AimingConeAngle(), kRaysPerDegree);
  for (int i = 0; i < fan.Count(); ++i) {
    if (RayFindsEnemy(muzzle, fan[i], range)) return true;
  }
  return false;
}

// Tests a half-plane, not the cone, so true means no more than that rays are worth casting. With a
// shooting distance of 20 the reach is 25: an enemy 24 ahead passes, one 10 behind fails, and one
// 2 behind passes.
bool BaseWeaponShooting::HasEnemiesAround() const {
  const Vector2 muzzle = _weapon->ShootingStartPoint().Position();
  const Vector2 barrel = _weapon->Direction();
  const float reach = _weapon->ShootingDistance() + kRangeMargin;
  const Configs::TeamId team = _character->GetTeamId();
  for (const Character& other : _character->Context().GetCharactersPool()->AliveOpponents(team)) {
    const Vector2 offset = other.Position() - muzzle;
    const float distance = offset.Length();
    if (distance <= reach && (distance <= kPointBlank || Dot(offset, barrel) >= 0)) return true;
  }
  return false;
}

bool BaseWeaponShooting::RayFindsEnemy(Vector2 origin, Vector2 direction, float distance) {
  Physics2D::RaycastAll(origin, direction, distance, _targetLayer | _obstaclesLayer, _raycastResults);
  for (const RaycastHit2D& hit : _raycastResults) {
    // The first hit outside the target layer ends the ray, so an obstacle hides whatever is listed
    // after it. Dead fighters and teammates do not end it.
    if (!_targetLayer.Contains(hit.collider->GetLayer())) return false;
    const Ref<Character> fighter = hit.collider->GetComponentInParent<Character>();
    if (fighter && !fighter->IsDead() && fighter->GetTeamId() != _character->GetTeamId()) return true;
  }
  return false;
}

void BaseWeaponShooting::SpawnBullet() {
  if (_weapon->GetWeaponShotFX()) _weapon->GetWeaponShotFX()->Show();

  GameplayContext& context = _character->Context();
  const Vector2 muzzle = _weapon->ShootingStartPoint().Position();
  // A cone of 20 degrees turns the shot by -10 to 10 degrees, the same edges that the fan of rays
  // has.
  const Vector2 direction = _weapon->Direction().Rotated(Random::Range(-0.5f, 0.5f) * _weapon->AimingConeAngle());
  const Ref<Bullet> bullet = Instantiate(_weapon->BulletPrefab(), muzzle, 0.0f, context.Containers().Bullets);
  bullet->Init(context, muzzle, direction, _weapon->Config().BulletSpeed, *_character);

  const CharacterBehaviour& brain = *_character->Behaviour();
  // Init assigns the damage outright, so the critical bonus has to be added after it.
  if (Random::Value() < brain.CriticalDamageChance()) bullet->SetCritical(brain.CriticalDamage());
}

}  // namespace Feature::Gameplay
