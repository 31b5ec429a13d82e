/*
 * Fires a salvo of homing missiles from the gun, one after another. Activation lists the visible
 * enemies in range once, nearest first, and starts a coroutine that hands them out in turn. Each
 * missile then steers itself in physics steps, moving its transform directly, until it touches
 * something other than a teammate or its lifetime ends. Muzzle position and target list are fixed
 * at activation, whereas the direction of launch is read from the gun for each missile.
 */
#include "battle/abilities/MissilesAbility.h"

#include <algorithm>
#include <utility>

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/weapons/Weapon.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"

namespace Feature::Gameplay {

using namespace Engine;

void MissileConfig::Describe(Fields& fields) {
  fields("Lifetime", Lifetime);
  fields("SpeedUpEffectTime", SpeedUpEffectTime);
  fields("AimingDistance", AimingDistance);
  fields("Damage", Damage);
  fields("ExplosionRadius", ExplosionRadius);
  fields("KickbackForce", KickbackForce);
  fields("SpeedCurve", SpeedCurve);
  fields("BaseSpeed", BaseSpeed);
}

void Missile::Describe(Fields& fields) { fields("_speedUpEffect", _speedUpEffect); }

void Missile::Init(const MissileConfig& config, Character& owner, Ref<Character> target, float extraDamage) {
  SetOwner(owner);
  _config = config;
  _config.Damage += extraDamage;
  _target = target;
  // The heading for a missile without a target, which flies straight on. The owner must have a
  // weapon here.
  _direction = owner.GetWeapon()->Direction().Normalized();
  GetTransform().SetRotation(SignedAngle(Vector2::Up(), _direction));
}

void Missile::OnPhysicsStep() {
  if (_exploded) return;
  _timer += Clock::PhysicsStep();
  if (_timer >= _config.Lifetime) return Detonate();
  // The exchange comes after the time check, so the flag is set only once the moment has arrived,
  // and the effect plays a single time.
  if (_timer > _config.SpeedUpEffectTime && !std::exchange(_speedUp, true) && _speedUpEffect) _speedUpEffect->Play();
  Fly();
}

void Missile::Fly() {
  const Vector2 position = GetTransform().Position();
  // If the target reference becomes empty, the last direction stays in force.
  if (_target) _direction = (_target->Position() - position).Normalized();
  // The curve is read by the share of lifetime spent, which stays below 1 because OnPhysicsStep
  // detonates first. One second into a lifetime of 4, it is read at 0.25; a value of 0.5 there and
  // a BaseSpeed of 10 give a speed of 5.
  const float speed = _config.SpeedCurve.Evaluate(_timer / _config.Lifetime) * _config.BaseSpeed;
  GetTransform().SetPositionAndRotation(position + _direction * (speed * Clock::PhysicsStep()),
                                        SignedAngle(Vector2::Up(), _direction));
}

void Missile::OnTriggerEnter(Collider2D& other) {
  const Ref<Character> fighter = other.GetComponentInParent<Character>();
  // A collider that belongs to no fighter is not a friend, so it sets the missile off as well.
  const bool isFriend = fighter && fighter->GetTeamId() == _teamId;
  if (!_exploded && !isFriend) Detonate();
}

void Missile::Detonate() {
  Explode(ExplosionType::HomingRocket, _config.ExplosionRadius, _config.Damage, _config.KickbackForce);
}

void MissilesAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_missilePrefab", _missilePrefab).Required();
  fields("_spawnInterval", _spawnInterval);
  fields("_missilesAmount", _missilesAmount);
  fields("_missileConfig", _missileConfig);
  fields("_extraDamage", _extraDamage);
}

void MissilesAbility::ActivateAbility() {
  const Ref<Weapon>& gun = GetCharacter()->GetWeapon();
  if (!gun) return;
  const Vector2 origin = gun->ShootingStartPoint().Position();
  FindTargets(origin);
  FireSalvo(origin).Forget();
}

void MissilesAbility::FindTargets(Vector2 origin) {
  const Character& fighter = *GetCharacter();
  _targets.clear();
  for (Character& other : fighter.Context().GetCharactersPool()->AliveCharacters()) {
    if (other.GetTeamId() == fighter.GetTeamId() || other.IsInvisible()) continue;
    const float distance = Distance(origin, other.Position());
    if (distance <= _missileConfig.AimingDistance) _targets.push_back({other, distance});
  }
  // Being stable, the sort leaves enemies at equal distance in the pool's order.
  std::ranges::stable_sort(_targets, {}, &Target::distance);
}

Task<> MissilesAbility::FireSalvo(Vector2 origin) {
  // Checked again after each delay, so switching the ability off ends the rest of the salvo.
  for (int i = 0; i < _missilesAmount && IsActiveAndEnabled(); ++i) {
    Character& fighter = *GetCharacter();
    // Wraps round the list: five missiles for two enemies go to the nearest, the second, the
    // nearest, the second and the nearest.
    const Ref<Character> target = _targets.empty() ? nullptr : _targets[i % _targets.size()].character;
    Instantiate(_missilePrefab, origin, 0.0f, fighter.Context().Containers().Bullets)
        ->Init(_missileConfig, fighter, target, LevelBonus(_extraDamage));
    co_await Delay(_spawnInterval);
  }
}

}  // namespace Feature::Gameplay
