#pragma once

#include "battle/abilities/AbilityProjectile.h"
#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

struct GrenadeConfig {
  void Describe(Engine::Fields& fields);

  /// What a shard has of the grenade's push and of its extra damage.
  float ShardShare() const { return Damage > 0 ? ShardDamage / Damage : 0; }

  float Lifetime = 0;
  float Damage = 0;
  float ExplosionRadius = 0;
  float KickbackForce = 0;
  /// Otherwise a grenade whose fuse runs out only bursts into shards.
  bool SplitWithExplosion = false;
  int ShardsAmount = 0;
  float ShardThrowForce = 0;
  int ShardsSpreadAngle = 0;
  float ShardExplosionRadius = 0;
  float ShardDamage = 0;
  float ShardLifetimeMin = 0;
  float ShardLifetimeMax = 0;
};

/// Goes off on an enemy or at the end of its fuse, and may burst into a fan of shards, which are small grenades.
class Grenade final : public AbilityProjectile {
 public:
  void Init(const GrenadeConfig& config, Character& owner, float extraDamage, bool isShard);

  Engine::Rigidbody2D& Body() const { return *_body; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

  void Arm(const GrenadeConfig& config, float extraDamage, bool isShard);
  void SplitOrExplode(bool explodeWhenSplitting);
  void Split();
  void ThrowShard(Engine::Vector2 direction);
  void Detonate();

  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Template<Grenade> _shardPrefab;

  GrenadeConfig _config;
  float _timer = 0;
  float _extraDamage = 0;
  bool _isShard = false;
};

/// Throws a grenade along the aim.
class GrenadeAbility final : public CharacterAbilityBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void ActivateAbility() override;

  Engine::Template<Grenade> _grenadePrefab;
  float _throwingForce = 0;
  float _throwingOffset = 0;
  GrenadeConfig _grenadeConfig;
  /// For each level above 1.
  float _extraDamage = 0;
};

}  // namespace Feature::Gameplay
