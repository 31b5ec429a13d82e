#pragma once

#include "battle/BattleFwd.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

class BoxDamageEffect;

/// A box that bullets, explosions and hard knocks break.
class DestructibleBox : public Engine::Component, public Engine::ContactListener {
 public:
  void Init(GameplayContext& context);
  /// A broken box still flashes, but takes no more damage.
  void DealDamage(float value);
  void OnHit(float damage, Engine::Vector2 direction, float kickbackForce);

  Engine::Vector2 Position() const { return GetTransform().Position(); }

  void Describe(Engine::Fields& fields) override;

 protected:
  virtual void OnBoxDestroyed();

  Engine::Ref<GameplayContext> _context;

 private:
  void OnCollisionEnter(const Engine::Collision2D& collision) override;

  float _baseHealth = 0;
  Engine::LayerMask _damageLayers;
  /// An impact at this speed deals `_minDamageOnHit`, a faster one more and a slower one nothing.
  float _damageVelocity = 1;
  float _minDamageOnHit = 0;
  Engine::Ref<BoxDamageEffect> _effect;
  Engine::Ref<Engine::Rigidbody2D> _body;

  float _health = 0;
  bool _destroyed = false;
};

/// Flashes a box that is hit.
class BoxDamageEffect final : public Engine::Component {
 public:
  void OnDamaged();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<Engine::SpriteRenderer> _sprite;
  std::shared_ptr<Engine::Material> _damageMaterial;
  std::shared_ptr<Engine::Material> _defaultMaterial;
  float _effectDuration = 0;

  float _timer = 0;
  bool _activeEffect = false;
};

}  // namespace Feature::Gameplay
