/*
 * Answers where a gun points, how wide and how far it aims and whether it is disabled, from the
 * configuration and the character handed over in `Init`. Stance, boosters and skills are read
 * afresh at each call, so a change shows at once. `Init` must come before the queries about cone,
 * distance and disabling, which go through the character.
 */
#include "battle/weapons/Weapon.h"

#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/weapons/BaseWeaponShooting.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/WeaponShotFX.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {

void Weapon::Describe(Engine::Fields& fields) {
  fields("_shootingStartPoint", _shootingStartPoint).Required();
  fields("_shootingDirectionPoint", _shootingDirectionPoint).Required();
  fields("_weaponShotFX", _weaponShotFX);
  fields("_visual", _visual);
  fields("_bulletPrefab", _bulletPrefab).Required();
  fields("_weaponShooting", _weaponShooting).OrFromSameObject().Required();
}

void Weapon::Init(GameplayContext& /*context*/, const Configs::RangedWeaponConfig& config, Character& character) {
  _config = config;
  _character = character;
  // Comes last because the shooting logic may read the weapon as it starts: `WeaponShooting::Init`
  // takes `BulletsPerShot` from `Config()`.
  _weaponShooting->Init(character);
}

Engine::Vector2 Weapon::Direction() const {
  // Runs from the direction point to the muzzle, so the direction point lies behind it: muzzle (3,
  // 1) and direction point (1, 1) give (1, 0).
  return (_shootingStartPoint->Position() - _shootingDirectionPoint->Position()).Normalized();
}

float Weapon::AimingConeAngle() const {
  return _character->IsSitting() ? _config.ShootingAngleSitting : _config.ShootingAngle;
}

float Weapon::ShootingDistance() const {
  const CharacterBoosters& boosters = _character->Boosters();
  // Each stance has its own booster, added to the configured distance and not multiplied.
  return _character->IsSitting() ? _config.ShootingDistanceSitting + boosters.ExtraShootingRangeSitting()
                                 : _config.ShootingDistance + boosters.ExtraShootingRange();
}

bool Weapon::IsDisabled() const { return _disabled || !_character->Config().Skills.CanShoot; }

bool Weapon::IsReloading() const { return _weaponShooting->IsReloading(); }

float Weapon::ReloadingProgress() const { return _weaponShooting->ReloadingProgress(); }

}  // namespace Feature::Gameplay
