#pragma once

#include <vector>

#include "battle/abilities/AbilityProjectile.h"
#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"

namespace Feature::Gameplay {

struct MissileConfig {
  void Describe(Engine::Fields& fields);

  float Lifetime = 0;
  float SpeedUpEffectTime = 0;
  /// How far the salvo looks for targets.
  float AimingDistance = 0;
  float Damage = 0;
  float ExplosionRadius = 0;
  float KickbackForce = 0;
  /// Multiplies the base speed, over the lifetime from 0 to 1.
  Engine::AnimationCurve SpeedCurve;
  float BaseSpeed = 0;
};

/// Flies straight at its target, or straight on without one, and explodes on anything but its own team.
class Missile final : public AbilityProjectile {
 public:
  void Init(const MissileConfig& config, Character& owner, Engine::Ref<Character> target, float extraDamage);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

  void Fly();
  void Detonate();

  Engine::Ref<Engine::FeedbackPlayer> _speedUpEffect;

  MissileConfig _config;
  Engine::Ref<Character> _target;
  Engine::Vector2 _direction = Engine::Vector2::Right();
  float _timer = 0;
  bool _speedUp = false;
};

/// Fires a salvo from the gun. The missiles go to the visible enemies in turn, the nearest first.
class MissilesAbility final : public CharacterAbilityBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  struct Target {
    Engine::Ref<Character> character;
    float distance = 0;
  };

  void ActivateAbility() override;
  void FindTargets(Engine::Vector2 origin);
  Engine::Task<> FireSalvo(Engine::Vector2 origin);

  Engine::Template<Missile> _missilePrefab;
  float _spawnInterval = 0;
  int _missilesAmount = 0;
  MissileConfig _missileConfig;
  /// For each level above 1.
  float _extraDamage = 0;

  std::vector<Target> _targets;
};

}  // namespace Feature::Gameplay
