/*
 * Implements the weapons that a hand can hold and use. A use reaches interact, where TryUse
 * enforces the delay; Sniper then fires a bullet and Sword swings. RotationFlipper separately
 * keeps a held object upright.
 */
#include "debug/samples/SampleWeapons.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"

namespace Jointwell {

using namespace Engine;

namespace {

/// Stores the time of each use that it allows.
bool TryUse(std::optional<float>& lastUse, float delay) {
  // The first use always passes. With a delay of 2, a use at 10 refuses one at 11.5 and allows one
  // at 12; refused tries do not extend the wait.
  if (lastUse && Clock::Time() - *lastUse < delay) return false;
  lastUse = Clock::Time();
  return true;
}

}  // namespace

void SampleWeapon::Describe(Fields& fields) {
  fields("damage", damage);
  fields("weaponType", weaponType);
}

void Sniper::Describe(Fields& fields) {
  fields("startPosition", startPosition).Required();
  fields("bullet", bullet).Required();
  fields("damage", damage);
  fields("bulletSpeed", bulletSpeed);
  fields("recoil", recoil);
  fields("shootDelay", shootDelay);
}

void Sniper::interact(SceneObject& parent) {
  if (!TryUse(lastShootTime, shootDelay)) return;
  const Vector2 direction = startPosition->Position() - GetTransform().Position();
  const Ref<SniperBullet> shot = Instantiate(bullet, startPosition->Position(), startPosition->Rotation());
  shot->SetDamage(damage);
  // The bullet's speed is independent of the muzzle's distance, but the recoil is not: with the
  // muzzle 0.5 away, a recoil of 10 pushes back with 5.
  shot->GetComponent<Rigidbody2D>()->SetVelocity(direction.Normalized() * bulletSpeed);
  parent.GetComponent<Rigidbody2D>()->AddForce(-direction * recoil);
}

void Sword::Describe(Fields& fields) {
  SampleWeapon::Describe(fields);
  fields("hitForce", hitForce);
  fields("hitDelay", hitDelay);
  fields("rigidbody", rigidbody).OrFromSameObject().Required();
}

void Sword::interact(SceneObject& parent) {
  if (!TryUse(lastHitTime, hitDelay)) return;
  const Ref<Rigidbody2D> arm = parent.GetComponent<Rigidbody2D>();
  arm->AddForce(Vector2::Down().Rotated(arm->Rotation()) * hitForce);
  Swing().Forget();
}

Task<> Sword::Swing() {
  constexpr float kSwingSeconds = 0.2f;
  // Hits count only while the type is not Harmless. Keep hitDelay above kSwingSeconds, or the end
  // of one swing would cut the next short.
  SetWeaponType(WeaponType::Meele);
  co_await Delay(kSwingSeconds);
  SetWeaponType(WeaponType::Harmless);
}

void Equipable::Describe(Fields& fields) { fields("rotationOffset", rotationOffset); }

void RotationFlipper::Describe(Fields& fields) {
  fields("activeRotationFlip", activeRotationFlip);
  fields("minRotation", minRotation);
  fields("endRotation", endRotation);
  fields("flipMode", flipMode);
}

void RotationFlipper::OnFrame() {
  if (!activeRotationFlip) return;
  const float angle = Math::DeltaAngle(GetTransform().Rotation(), 0);
  const bool flips = angle < minRotation || angle > endRotation;
  // Flipping about X negates the y scale and about Y the x scale; Z changes neither. At rotation
  // 120 the default limits of 90 are passed and the object is mirrored. Any other scale is
  // overwritten.
  GetTransform().SetLocalScale(
      {flips && flipMode == FlipMode::Y ? -1.0f : 1.0f, flips && flipMode == FlipMode::X ? -1.0f : 1.0f});
}

}  // namespace Jointwell
