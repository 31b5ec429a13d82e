#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class Weapon;

/// What every gun's shooting logic can do: see whether an enemy is in its cone, and fire one bullet.
class BaseWeaponShooting : public Engine::Component {
 public:
  virtual bool IsReloading() const { return false; }
  virtual float ReloadingProgress() const { return 0; }
  virtual void Init(Character& character);

  void Describe(Engine::Fields& fields) override;

 protected:
  bool FindTarget();
  void SpawnBullet();

  Engine::Ref<Weapon> _weapon;
  Engine::Ref<Character> _character;

 private:
  /// A cheap test that spares most looks their rays.
  bool HasEnemiesAround() const;
  bool RayFindsEnemy(Engine::Vector2 origin, Engine::Vector2 direction, float distance);

  Engine::LayerMask _targetLayer;
  Engine::LayerMask _obstaclesLayer;
  std::vector<Engine::RaycastHit2D> _raycastResults;
};

}  // namespace Feature::Gameplay
