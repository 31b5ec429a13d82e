#pragma once

#include "battle/BattleFwd.h"
#include "battle/character/DamageType.h"
#include "battle/flow/BattleKinds.h"
#include "battle/flow/WeaponConfigs.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

/// Sweeps a circle along its flight, and ends on the first fighter, shield, box or wall that it does not pass through.
class Bullet final : public Engine::Component {
 public:
  /// `velocity` is the speed along `direction`.
  void Init(GameplayContext& context, Engine::Vector2 position, Engine::Vector2 direction, float velocity,
            Character& owner);
  void SetCritical(float extraDamage);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  void Sweep(Engine::Vector2 to);
  // These answer whether the bullet is stopped.
  bool OnBulletCollision(const Engine::Collider2D& other, Engine::Vector2 point);
  bool HitShield(const Engine::Collider2D& other, Engine::Vector2 point);
  bool HitFighter(const Engine::Collider2D& other);
  void HitBox(const Engine::Collider2D& other);
  bool Spares(Configs::TeamId team) const { return team == _teamId && !_config.FriendlyFire; }
  Engine::Vector2 Heading() const;
  void End();

  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::LayerMask _targetLayer;
  Engine::LayerMask _shieldLayer;
  Engine::LayerMask _boxesLayer;
  Engine::LayerMask _collisionsLayer;
  // The player's side shoots through the boxes that it takes cover behind.
  float _damageBoxesDistanceStanding = 0;
  float _damageBoxesDistanceSitting = 0;
  float _bulletRadius = 0.3f;

  Engine::Ref<GameplayContext> _context;
  Engine::Ref<Character> _owner;
  Configs::TeamId _teamId = Configs::TeamId::None;
  Configs::RangedWeaponConfig _config;
  float _damage = 0;
  DamageModifierFlags _damageFlags = DamageModifierFlags::None;
  float _damageBoxesDistance = 0;
  Engine::Vector2 _initialPosition;
  Engine::Vector2 _previousPosition;
  bool _canDamageBoxes = false;
  bool _dealtDamage = false;
};

}  // namespace Feature::Gameplay
