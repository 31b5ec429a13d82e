#pragma once

#include <vector>

#include "battle/behaviours/CharacterBehaviour.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

/// A flying bomb: it wobbles along the grid until it sees its target, and then dives at it.
class SwarmBehaviour final : public CharacterBehaviour {
 public:
  /// Throws: a swarm robot has no abilities.
  void AddCharacterAbility(Engine::Ref<CharacterAbilityBase> ability, int level) override;
  Engine::Vector2 InputDirection() const override { return _movingDirection; }
  Engine::Vector2 AimingDirection() const override { return _movingDirection; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void UpdateTarget();
  void FollowPath(Engine::Vector2 position, Engine::Vector2 destination);

  float _pathfindingDelay = 0;
  float _pathfindingDeltaDistance = 0;
  /// From 0 to 1, which flies straight.
  float _accuracyModifier = 1;
  float _reactionDelay = 0;
  Engine::LayerMask _obstaclesLayerMask;
  /// The least and the greatest multiplier of its speed.
  Engine::Vector2 _randomSpeedRange{1, 1};

  Engine::Ref<Character> _target;
  /// Where it goes to blow itself up when no enemy is left.
  Engine::Vector2 _randomDestination;
  Engine::Vector2 _movingDirection;
  std::vector<Engine::Vector2> _path;
  float _pathfindingTimer = 0;
  float _reactionTimer = 0;
};

/// Blows its fighter up when an enemy touches its trigger, or when the fighter is shot down.
class SwarmDetonation final : public Engine::Component, public Engine::ContactListener {
 public:
  void Explode();

  void OnTriggerEnter(Engine::Collider2D& other) override;
  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  Engine::Ref<Character> _character;
  float _explosionRadius = 0;
  float _kickbackForce = 0;
  float _damage = 0;

  bool _exploded = false;
};

}  // namespace Feature::Gameplay
