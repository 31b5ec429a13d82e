#pragma once

#include "battle/character/KillListener.h"
#include "battle/modifiers/AIModule.h"
#include "battle/presentation/PreparesPictures.h"
#include "engine/physics/ContactListener.h"

namespace Feature::Gameplay {

/// Circles its owner clockwise, from straight above, and hurts the enemies that it touches.
class OrbitingJunkBall final : public Engine::Component, public Engine::ContactListener {
 public:
  /// `speed` is in radians a second.
  void Init(Character& character, float speed, float radius);
  void SetDamage(float value) { _damage = value; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Engine::Collider2D& other) override;

  Engine::Ref<Engine::Rigidbody2D> _body;

  Engine::Ref<Character> _character;
  float _speed = 0;
  float _radius = 0;
  float _angle = 0;
  float _damage = 0;
};

/// Gathers a ball of junk that grows with each of the robot's kills, and is lost when the robot dies.
class ScrapRecyclerAIModule final : public BasicKillListener<AIModule>, public IPreparesPictures {
 public:
  void Init(Character& character, int level) override;
  /// The ball's, up to the size of the last level.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  void OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) override;
  void SetLevel(int level);

  Engine::Ref<OrbitingJunkBall> _junkBall;
  float _orbitRadius = 0;
  float _rotationSpeed = 0;
  float _baseDamage = 0;
  float _perLevelDamageMultiplier = 1;
  /// Added to the ball's scale for each level above 1.
  float _scaleMultiplier = 0;
  int _maxLevel = 0;

  /// The ball's, not the module's. At 0 there is no ball.
  int _level = 0;
};

}  // namespace Feature::Gameplay
