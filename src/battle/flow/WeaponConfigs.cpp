/*
 * Names the fields of the gun and blade configs and rejects values that the formulas built on them
 * cannot take. The damage and timing checks matter most to the gear assets, which divide by these
 * numbers to get damage per second and growth per level.
 */
#include "battle/flow/WeaponConfigs.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay::Configs {

void RangedWeaponConfig::Describe(Engine::Fields& fields) {
  fields("FriendlyFire", FriendlyFire);
  fields("BulletSpeed", BulletSpeed);
  fields("BulletDamage", BulletDamage);
  fields("BulletMaxDistance", BulletMaxDistance);
  fields("KickbackForce", KickbackForce);
  fields("BulletsPerShot", BulletsPerShot);
  fields("BulletCooldown", BulletCooldown);
  fields("ShotCooldown", ShotCooldown);
  fields("ShootingDistance", ShootingDistance);
  fields("ShootingAngle", ShootingAngle);
  fields("ShootingDistanceSitting", ShootingDistanceSitting);
  fields("ShootingAngleSitting", ShootingAngleSitting);
  fields.Check(BulletDamage > 0, "BulletDamage must be above 0");
  // BurstPeriod counts the gaps between bullets as BulletsPerShot - 1, which would be negative for
  // 0 bullets.
  fields.Check(BulletsPerShot > 0, "BulletsPerShot must be above 0");
  fields.Check(BulletCooldown >= 0 && ShotCooldown >= 0, "BulletCooldown and ShotCooldown must not be negative");
  // A single bullet has no gap, so its period is ShotCooldown alone, which must then be above 0.
  // Three bullets 0.1 seconds apart pass even with a ShotCooldown of 0, as the period is 0.2.
  fields.Check(BurstPeriod() > 0, "a burst must take some time: raise ShotCooldown");
}

void MeleeWeaponConfig::Describe(Engine::Fields& fields) {
  fields("ActivationRadius", ActivationRadius);
  fields("ActivationDelay", ActivationDelay);
  fields("HitTriggerRadius", HitTriggerRadius);
  fields("DamageRadius", DamageRadius);
  fields("Damage", Damage);
  fields("CanCut", CanCut);
  fields("MeleeDamageAbsorbing", MeleeDamageAbsorbing);
  fields.Check(Damage > 0, "Damage must be above 0");
  // The divisor in the blade's DamagePerSecond.
  fields.Check(ActivationDelay > 0, "ActivationDelay must be above 0");
  fields.Check(MeleeDamageAbsorbing >= 0 && MeleeDamageAbsorbing <= 1,
               "MeleeDamageAbsorbing must be from 0 to 1: it is the share of a blow that the wielder is spared");
}

}  // namespace Feature::Gameplay::Configs
