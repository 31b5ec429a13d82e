/*
 * Cycles through looking, aiming, firing and reloading on a single timer, which is set anew for
 * each wait.
 */
#include "battle/weapons/SniperWeaponShooting.h"

#include "battle/character/Character.h"
#include "battle/weapons/Weapon.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kLookInterval = 0.25f;
}

float SniperWeaponShooting::ReloadingProgress() const {
  // The timer runs down, so with a cooldown of 2 and 0.5 left the progress is 0.75.
  return _isReloading ? Math::InverseLerp(_weapon->Config().ShotCooldown, 0, _timer) : 0;
}

void SniperWeaponShooting::OnPhysicsStep() {
  // Returning here freezes the timer, so an interrupted wait resumes where it stopped.
  if (!_character || _character->IsDead() || _character->IsInvisible() || _weapon->IsDisabled()) return;
  _timer -= Clock::PhysicsStep();
  if (_timer > 0) return;

  if (_isReloading) {
    _isReloading = false;
  } else if (_isAiming) {
    // The target is not looked for again before the shot.
    Fire();
  } else {
    LookForTarget();
  }
}

void SniperWeaponShooting::Fire() {
  SpawnBullet();
  _isAiming = false;
  _isReloading = true;
  _timer = _weapon->Config().ShotCooldown;
}

void SniperWeaponShooting::LookForTarget() {
  _isAiming = FindTarget();
  _timer = _isAiming ? _weapon->Config().BulletCooldown : kLookInterval;
}

}  // namespace Feature::Gameplay
