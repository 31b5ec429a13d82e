#pragma once

#include <optional>
#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace Jointwell {

enum class WeaponType { Harmless = 0, Bullet = 1, Meele = 2 };

class IWeapon {
 public:
  virtual WeaponType GetWeaponType() const = 0;
  virtual void SetWeaponType(WeaponType weaponType) = 0;
  virtual int GetDamage() const = 0;
  virtual void SetDamage(int damage) = 0;

 protected:
  ~IWeapon() = default;
};

class IInteractable {
 public:
  /// Uses the held object on behalf of its holder, which has a body.
  virtual void interact(Engine::SceneObject& parent) = 0;

 protected:
  ~IInteractable() = default;
};

/// An `IWeapon` over two fields.
class SampleWeapon : public Engine::Component, public IWeapon {
 public:
  void Describe(Engine::Fields& fields) override;

  WeaponType GetWeaponType() const override { return weaponType; }
  void SetWeaponType(WeaponType type) override { weaponType = type; }
  int GetDamage() const override { return damage; }
  void SetDamage(int value) override { damage = value; }

 protected:
  SampleWeapon(WeaponType type, int defaultDamage) : damage(defaultDamage), weaponType(type) {}

 private:
  int damage;
  WeaponType weaponType;
};

class SniperBullet final : public SampleWeapon, public Engine::ContactListener {
 public:
  SniperBullet() : SampleWeapon(WeaponType::Bullet, 0) {}

 private:
  void OnCollisionEnter(const Engine::Collision2D&) override { Engine::Destroy(GetSceneObject()); }
};

class Sniper final : public Engine::Component, public IInteractable {
 public:
  void Describe(Engine::Fields& fields) override;
  void interact(Engine::SceneObject& parent) override;

 private:
  Engine::Ref<Engine::Transform> startPosition;
  Engine::Template<SniperBullet> bullet;
  int damage = 25;
  float bulletSpeed = 60;
  float recoil = 0;
  float shootDelay = 2;
  std::optional<float> lastShootTime;
};

/// Harmless but for the moment of its swing.
class Sword final : public SampleWeapon, public IInteractable {
 public:
  Sword() : SampleWeapon(WeaponType::Harmless, 10) {}

  void Describe(Engine::Fields& fields) override;
  void interact(Engine::SceneObject& parent) override;

 private:
  Engine::Task<> Swing();

  float hitForce = 60;
  float hitDelay = 2;
  std::optional<float> lastHitTime;
  Engine::Ref<Engine::Rigidbody2D> rigidbody;
};

/// How an object lies in the hand.
class Equipable final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  float rotationOffset = 0;
};

/// Mirrors its object while that points backwards, so that it is never upside down.
class RotationFlipper final : public Engine::Component {
 public:
  /// The axis that it is turned over about. A flat picture looks the same after `Z`.
  enum class FlipMode { X = 0, Y = 1, Z = 2 };

  void Describe(Engine::Fields& fields) override;

  bool activeRotationFlip = false;

 private:
  void OnFrame() override;

  float minRotation = -90;
  float endRotation = 90;
  FlipMode flipMode = FlipMode::X;
};

}  // namespace Jointwell
