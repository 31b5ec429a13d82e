#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/WeaponConfigs.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

class BaseWeaponShooting;
class Bullet;
class WeaponShotFX;

/// A gun in a fighter's hand: where it points, how wide and how far it shoots. Its shooting logic decides when.
class Weapon final : public Engine::Component {
 public:
  void Init(GameplayContext& context, const Configs::RangedWeaponConfig& config, Character& character);

  /// The way that the barrel points.
  Engine::Vector2 Direction() const;
  /// The full width, in degrees.
  float AimingConeAngle() const;
  float ShootingDistance() const;

  /// Also while the owner has not learnt to shoot.
  bool IsDisabled() const;
  void SetIsDisabled(bool isDisabled) { _disabled = isDisabled; }
  bool IsReloading() const;
  float ReloadingProgress() const;

  const Configs::RangedWeaponConfig& Config() const { return _config; }
  /// The muzzle.
  Engine::Transform& ShootingStartPoint() const { return *_shootingStartPoint; }
  Engine::Transform& ShootingDirectionPoint() const { return *_shootingDirectionPoint; }
  const Engine::Ref<WeaponShotFX>& GetWeaponShotFX() const { return _weaponShotFX; }
  const Engine::Ref<Engine::SpriteRenderer>& Visual() const { return _visual; }
  const Engine::Template<Bullet>& BulletPrefab() const { return _bulletPrefab; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Transform> _shootingStartPoint;
  Engine::Ref<Engine::Transform> _shootingDirectionPoint;
  Engine::Ref<WeaponShotFX> _weaponShotFX;
  Engine::Ref<Engine::SpriteRenderer> _visual;
  Engine::Template<Bullet> _bulletPrefab;
  Engine::Ref<BaseWeaponShooting> _weaponShooting;

  Configs::RangedWeaponConfig _config;
  Engine::Ref<Character> _character;
  bool _disabled = false;
};

}  // namespace Feature::Gameplay
