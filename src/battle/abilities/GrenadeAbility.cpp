/*
 * Throws a grenade that ends on its fuse or on touching a living enemy, and can scatter shards.
 * Both endings meet in SplitOrExplode, which decides between bursting, exploding and doing both.
 * Shards are grenades too and run through the same code, but their flag gives them a random fuse
 * and weaker blasts and keeps them from splitting again. They carry the full settings of their
 * parent and pick out the shard values themselves.
 */
#include "battle/abilities/GrenadeAbility.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
// In degrees.
constexpr float kFullCircleFrom = 355;
constexpr float kFanLean = 20;
constexpr float kShardScatter = 20;

/// The turn between neighbours in a fan. Round a full circle the last shard does not fall on the first.
float StepBetweenShards(int amount, float spread) {
  // A single shard has no neighbour, and the division below could otherwise be by zero.
  if (amount == 1) return 0;
  // Five shards over 90 degrees stand 22.5 apart, with one at each edge. Four over 360 stand 90
  // apart; dividing by three would put the last on top of the first.
  return spread / static_cast<float>(spread > kFullCircleFrom ? amount : amount - 1);
}
}  // namespace

void GrenadeConfig::Describe(Fields& fields) {
  fields("Lifetime", Lifetime);
  fields("Damage", Damage);
  fields("ExplosionRadius", ExplosionRadius);
  fields("KickbackForce", KickbackForce);
  fields("SplitWithExplosion", SplitWithExplosion);
  fields("ShardsAmount", ShardsAmount);
  fields("ShardThrowForce", ShardThrowForce);
  fields("ShardsSpreadAngle", ShardsSpreadAngle);
  fields("ShardExplosionRadius", ShardExplosionRadius);
  fields("ShardDamage", ShardDamage);
  fields("ShardLifetimeMin", ShardLifetimeMin);
  fields("ShardLifetimeMax", ShardLifetimeMax);
}

void Grenade::Describe(Fields& fields) {
  fields("Body", _body).OrFromSameObject().Required();
  fields("_shardPrefab", _shardPrefab);
}

void Grenade::Init(const GrenadeConfig& config, Character& owner, float extraDamage, bool isShard) {
  SetOwner(owner);
  Arm(config, extraDamage, isShard);
}

void Grenade::Arm(const GrenadeConfig& config, float extraDamage, bool isShard) {
  _config = config;
  _extraDamage = extraDamage;
  _isShard = isShard;
  _timer = isShard ? Random::Range(config.ShardLifetimeMin, config.ShardLifetimeMax) : config.Lifetime;
}

void Grenade::OnPhysicsStep() {
  if (_exploded) return;
  _timer -= Clock::PhysicsStep();
  if (_timer <= 0) SplitOrExplode(_config.SplitWithExplosion);
}

void Grenade::OnTriggerEnter(Collider2D& other) {
  // A hit on an enemy explodes whatever SplitWithExplosion says; that setting matters only when
  // the fuse runs out.
  if (!_exploded && LivingEnemyAt(other, _teamId)) SplitOrExplode(true);
}

void Grenade::SplitOrExplode(bool explodeWhenSplitting) {
  const bool splits = !_isShard && _config.ShardsAmount > 0 && _shardPrefab;
  // Shards go out first, since they copy the position and velocity that this grenade still has.
  if (splits) Split();
  splits && !explodeWhenSplitting ? Vanish() : Detonate();
}

void Grenade::Split() {
  const int amount = _config.ShardsAmount;
  const float step = StepBetweenShards(amount, static_cast<float>(_config.ShardsSpreadAngle));
  const float lean =
      Math::Sign(_body->Velocity().x) * kFanLean;  // Backward, against the speed that the shards inherit.
  // Centres the fan on the lean. Five shards with a step of 22.5 and a lean of 20 start at 20 - 45
  // = -25 and end at 65, before the random scatter.
  float angle = lean - step * static_cast<float>(amount - 1) / 2;
  for (int i = 0; i < amount; ++i, angle += step) {
    ThrowShard(Vector2::Up().Rotated(angle + Random::Range(-kShardScatter, kShardScatter)));
  }
}

void Grenade::ThrowShard(Vector2 direction) {
  const Ref<Grenade> shard = Instantiate(_shardPrefab, GetTransform().Position(), 0.0f, _context->Containers().Bullets);
  shard->ShareOwnerOf(*this);
  // The extra damage shrinks in proportion. With Damage 100, ShardDamage 25 and 20 extra, the
  // share is 0.25, so a shard gets 5 extra and deals 30.
  shard->Arm(_config, _extraDamage * _config.ShardShare(), true);
  shard->Body().SetVelocity(_body->Velocity());
  shard->Body().AddForce(direction * _config.ShardThrowForce);
}

void Grenade::Detonate() {
  if (_isShard) {
    Explode(ExplosionType::GrenadeShardExplosion, _config.ShardExplosionRadius, _config.ShardDamage + _extraDamage,
            _config.KickbackForce * _config.ShardShare());
  } else {
    Explode(ExplosionType::GrenadeExplosion, _config.ExplosionRadius, _config.Damage + _extraDamage,
            _config.KickbackForce);
  }
}

void GrenadeAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_grenadePrefab", _grenadePrefab).Required();
  fields("_throwingForce", _throwingForce);
  fields("_throwingOffset", _throwingOffset);
  fields("_grenadeConfig", _grenadeConfig);
  fields("_extraDamage", _extraDamage);
}

void GrenadeAbility::ActivateAbility() {
  Character& fighter = *GetCharacter();
  const Vector2 aim = fighter.Aiming().AimingDirection();
  const Ref<Grenade> grenade = Instantiate(_grenadePrefab, fighter.Position() + aim * _throwingOffset, 0.0f,
                                           fighter.Context().Containers().Bullets);
  grenade->Init(_grenadeConfig, fighter, LevelBonus(_extraDamage), false);
  grenade->Body().AddForce(aim * _throwingForce);
}

}  // namespace Feature::Gameplay
