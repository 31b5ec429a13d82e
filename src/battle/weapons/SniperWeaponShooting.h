#pragma once

#include "battle/weapons/BaseWeaponShooting.h"

namespace Feature::Gameplay {

/// Takes aim for the gun's `BulletCooldown`, fires one bullet, and reloads. Being frozen does not stop it.
class SniperWeaponShooting final : public BaseWeaponShooting {
 public:
  bool IsReloading() const override { return _isReloading; }
  float ReloadingProgress() const override;
  bool IsAiming() const { return _isAiming; }
  float AimingTimeLeft() const { return _isAiming ? _timer : 0; }

 private:
  void OnPhysicsStep() override;
  void Fire();
  void LookForTarget();

  float _timer = 0;
  bool _isReloading = false;
  bool _isAiming = false;
};

}  // namespace Feature::Gameplay
