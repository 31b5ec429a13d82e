#pragma once

namespace Engine {
class Fields;
}

namespace Feature::Gameplay::Configs {

/// A gun that fires in bursts. Times are in seconds; an angle is the width of the aiming cone in degrees.
struct RangedWeaponConfig {
  void Describe(Engine::Fields& fields);

  /// From the start of one burst to the start of the next.
  float BurstPeriod() const { return ShotCooldown + BulletCooldown * static_cast<float>(BulletsPerShot - 1); }

  bool FriendlyFire = false;
  float BulletSpeed = 0;
  float BulletDamage = 0;
  float BulletMaxDistance = 0;
  float KickbackForce = 0;
  int BulletsPerShot = 1;
  /// Between the bullets of a burst.
  float BulletCooldown = 0;
  /// Between bursts.
  float ShotCooldown = 0;
  float ShootingDistance = 0;
  float ShootingAngle = 0;
  float ShootingDistanceSitting = 0;
  float ShootingAngleSitting = 0;
};

struct MeleeWeaponConfig {
  void Describe(Engine::Fields& fields);

  /// Strikes start when an enemy is this near.
  float ActivationRadius = 0;
  /// Seconds from the swing's strike event to the strike.
  float ActivationDelay = 0;
  float HitTriggerRadius = 0;
  float DamageRadius = 0;
  float Damage = 0;
  /// Deals blade damage rather than blunt.
  bool CanCut = false;
  /// The share of every melee hit that the wielder is spared for as long as it has this blade, drawn or not.
  float MeleeDamageAbsorbing = 0;
};

}  // namespace Feature::Gameplay::Configs
