/*
 * Drives bursts with one countdown in physics steps: when it runs out, `Fire` looks for a target
 * or shoots the next bullet, and sets the next wait. The count of bullets left also tells whether
 * a burst has begun.
 */
#include "battle/weapons/WeaponShooting.h"

#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/CharacterHaptics.h"
#include "battle/weapons/Weapon.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {
namespace {

constexpr float kFirstLookDelay = 0.25f;
constexpr float kLookInterval = 0.05f;

}  // namespace

void WeaponShooting::Init(Character& character) {
  BaseWeaponShooting::Init(character);
  _timer = kFirstLookDelay;
  _bulletsLeft = _weapon->Config().BulletsPerShot;
}

void WeaponShooting::OnPhysicsStep() {
  if (!_character) return;
  // Runs on each blocked step, so an interrupted burst is dropped and the full cooldown has to
  // pass after the block ends.
  if (!_character->CanAttack() || _weapon->IsDisabled()) return ResetBurst();
  _timer -= Engine::Clock::PhysicsStep();
  if (_timer <= 0) Fire();
}

void WeaponShooting::Fire() {
  // With three bullets per shot, a target is sought at 3 but not at 2 or 1.
  const bool startsBurst = _bulletsLeft == _weapon->Config().BulletsPerShot;
  if (startsBurst && !FindTarget()) {
    _timer = kLookInterval;
    return;
  }

  SpawnBullet();
  if (startsBurst && _character->Haptics()) _character->Haptics()->OnShot();
  if (_bulletsLeft <= 1) return ResetBurst();
  --_bulletsLeft;
  _timer = _weapon->Config().BulletCooldown;
}

void WeaponShooting::ResetBurst() {
  _bulletsLeft = _weapon->Config().BulletsPerShot;
  // The multiplier scales the wait, so a smaller one fires faster: 2 seconds times 0.5 is 1
  // second.
  _timer = _weapon->Config().ShotCooldown * _character->Boosters().FireRateMultiplier();
}

}  // namespace Feature::Gameplay
