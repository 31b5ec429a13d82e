#pragma once

#include <vector>

#include "battle/abilities/AbilityProjectile.h"
#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/assets/Template.h"
#include "engine/core/DateTime.h"

namespace Feature::Gameplay {

struct RicochetConfig {
  void Describe(Engine::Fields& fields);

  float Speed = 0;
  float Lifetime = 0;
  int MaxRicochets = 0;
  float DamageOnHit = 0;
  float KickbackForce = 0;
  float ExplosionDamage = 0;
  float ExplosionRadius = 0;
  float ExplosionKickbackForce = 0;
};

/// The disk's edge: it cuts the enemies that it passes, each at most once in a second of the wall clock.
class RicochetTrigger final : public Engine::Component, public Engine::ContactListener {
 public:
  void Init(const RicochetConfig& config, Character& owner);
  void MarkExploded() { _exploded = true; }

 private:
  struct Cut {
    Engine::Ref<Character> victim;
    Engine::DateTime time;
  };

  void OnTriggerEnter(Engine::Collider2D& other) override;
  bool TryRecordCut(Engine::Ref<Character> victim);

  RicochetConfig _config;
  Engine::Ref<Character> _owner;
  Configs::TeamId _teamId = Configs::TeamId::None;
  std::vector<Cut> _damagedEnemies;
  bool _exploded = false;
};

/// Bounces around at one speed, and explodes when it runs out of time or of ricochets.
class RicochetProjectile final : public AbilityProjectile {
 public:
  void Init(const RicochetConfig& config, Character& owner, float extraDamage);

  Engine::Rigidbody2D& Body() const { return *_body; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Engine::Collision2D& collision) override;
  void Detonate();

  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<RicochetTrigger> _trigger;
  Engine::Ref<Engine::FeedbackPlayer> _bounceEffect;

  RicochetConfig _config;
  float _timer = 0;
  int _collisions = 0;
  Engine::DateTime _lastCollisionTime;
};

/// Throws a ricochet disk along the aim.
class DiskAbility final : public CharacterAbilityBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void ActivateAbility() override;

  Engine::Template<RicochetProjectile> _ricochetProjectilePrefab;
  float _throwingOffset = 0;
  RicochetConfig _ricochetConfig;
  /// To cuts and to the blast, for each level above 1.
  float _extraDamage = 0;
};

}  // namespace Feature::Gameplay
