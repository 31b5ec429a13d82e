#pragma once

#include "battle/weapons/BaseWeaponShooting.h"

namespace Feature::Gameplay {

/// Fires a burst whenever an enemy is in the cone. A burst that has begun is finished even if the enemy has gone.
class WeaponShooting final : public BaseWeaponShooting {
 public:
  void Init(Character& character) override;

 private:
  void OnPhysicsStep() override;

  void Fire();
  void ResetBurst();

  float _timer = 0;
  int _bulletsLeft = 0;
};

}  // namespace Feature::Gameplay
