/*
 * Launches a disk that flies at constant speed, cuts enemies on its way and ends in an explosion.
 * The ability spawns it, passes it the settings with the level bonus, and sets its first velocity.
 * From then on the projectile handles flight, bounces and the end, while a separate trigger
 * component deals the cuts. The two share no state, so the projectile gives the trigger its own
 * copy of the settings and tells it when the disk is gone.
 */
#include "battle/abilities/DiskAbility.h"

#include <algorithm>

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
// In seconds of the wall clock.
constexpr double kTimeBetweenCuts = 1;
/// Enemies cut within that time before the list grows, which it does only in a crowd.
constexpr std::size_t kCutsRoom = 16;
constexpr double kTimeBetweenRicochets = 0.5;
}  // namespace

void RicochetConfig::Describe(Fields& fields) {
  fields("Speed", Speed);
  fields("Lifetime", Lifetime);
  fields("MaxRicochets", MaxRicochets);
  fields("DamageOnHit", DamageOnHit);
  fields("KickbackForce", KickbackForce);
  fields("ExplosionDamage", ExplosionDamage);
  fields("ExplosionRadius", ExplosionRadius);
  fields("ExplosionKickbackForce", ExplosionKickbackForce);
}

void RicochetTrigger::Init(const RicochetConfig& config, Character& owner) {
  _config = config;
  _owner = owner;
  _teamId = owner.GetTeamId();
  _damagedEnemies.reserve(kCutsRoom);
}

void RicochetTrigger::OnTriggerEnter(Collider2D& other) {
  const Ref<Character> victim = LivingEnemyAt(other, _teamId);
  // TryRecordCut stays last, because it writes to the list: a contact that the other checks reject
  // must not count as a cut.
  if (_exploded || !victim || !TryRecordCut(victim)) return;
  const Vector2 direction = (victim->Position() - GetTransform().Position()).Normalized();
  victim->Body()->AddForce(direction * _config.KickbackForce);
  victim->Health().DealDamage(DamageType::Disk, _config.DamageOnHit, _owner, direction);
}

bool RicochetTrigger::TryRecordCut(Ref<Character> victim) {
  const DateTime now = Clock::UtcNow();
  // Once the old cuts are gone, finding the victim in the list means that it was cut less than a
  // second ago. After a cut at 0 s, a contact at 0.6 s is refused without prolonging the wait, and
  // one at 1 s cuts again.
  std::erase_if(_damagedEnemies, [&](const Cut& cut) { return SecondsBetween(cut.time, now) >= kTimeBetweenCuts; });
  if (std::ranges::any_of(_damagedEnemies, [&](const Cut& cut) { return cut.victim == victim; })) return false;
  _damagedEnemies.push_back({victim, now});
  return true;
}

void RicochetProjectile::Describe(Fields& fields) {
  fields("Body", _body).OrFromSameObject().Required();
  fields("_trigger", _trigger).Required();
  fields("_bounceEffect", _bounceEffect);
}

void RicochetProjectile::Init(const RicochetConfig& config, Character& owner, float extraDamage) {
  SetOwner(owner);
  _config = config;
  _config.DamageOnHit += extraDamage;
  _config.ExplosionDamage += extraDamage;
  _timer = config.Lifetime;
  // Takes the member, not the parameter, so that cuts include the extra damage.
  _trigger->Init(_config, owner);
}

void RicochetProjectile::OnPhysicsStep() {
  if (_exploded) return;
  _timer -= Clock::PhysicsStep();
  if (_timer <= 0) return Detonate();
  // Restores the full speed in each step, so a bounce changes the direction but cannot slow the
  // disk for long.
  _body->SetVelocity(_body->Velocity().Normalized() * _config.Speed);
}

void RicochetProjectile::OnCollisionEnter(const Collision2D&) {
  if (_exploded) return;
  if (_bounceEffect) _bounceEffect->Play();
  const DateTime now = Clock::UtcNow();
  // The first collision skips the time check, as there is no earlier one to measure from. Later
  // ones within half a second of the last counted bounce play the effect but use up no ricochet.
  if (_collisions > 0 && SecondsBetween(_lastCollisionTime, now) < kTimeBetweenRicochets) return;
  _lastCollisionTime = now;
  // With MaxRicochets at 3, the disk survives three counted bounces and explodes on the fourth.
  if (++_collisions > _config.MaxRicochets) Detonate();
}

void RicochetProjectile::Detonate() {
  Explode(ExplosionType::GrenadeExplosion, _config.ExplosionRadius, _config.ExplosionDamage,
          _config.ExplosionKickbackForce);
  _trigger->MarkExploded();
}

void DiskAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_ricochetProjectilePrefab", _ricochetProjectilePrefab).Required();
  fields("_throwingOffset", _throwingOffset);
  fields("_ricochetConfig", _ricochetConfig);
  fields("_extraDamage", _extraDamage);
}

void DiskAbility::ActivateAbility() {
  Character& fighter = *GetCharacter();
  const Vector2 aim = fighter.Aiming().AimingDirection();
  const Ref<RicochetProjectile> disk =
      Instantiate(_ricochetProjectilePrefab, fighter.Position() + aim * _throwingOffset, 0.0f,
                  fighter.Context().Containers().Bullets);
  disk->Init(_ricochetConfig, fighter, LevelBonus(_extraDamage));
  disk->Body().SetVelocity(aim * _ricochetConfig.Speed);
}

}  // namespace Feature::Gameplay
