#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class TrailRenderer;
}

namespace Feature::Gameplay {

/// A pickup that flies to the human, or else to the robot. It is only for show.
class Bonus final : public Engine::Component {
 public:
  /// Throws it from there.
  void Init(GameplayContext& context, Engine::Vector2 position);
  void Collect();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { HideTrail(); }
  void OnFrame() override;

  void FindTarget();
  void FlyToTarget();
  void SetAttracted(bool isAttracted);
  void HideTrail();

  float _impulseMin = 600;
  float _impulseMax = 1500;
  float _acceleration = 90;
  float _attractionDistance = 20;
  Engine::Ref<Engine::Collider2D> _collider;
  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<Engine::TrailRenderer> _trail;
  Engine::Ref<Engine::FeedbackPlayer> _onCollectEffects;

  Engine::Ref<GameplayContext> _context;
  Engine::Ref<Character> _target;
  float _speed = 0;
  float _lifetime = 0;
  float _fallingGravityScale = 1;
};

}  // namespace Feature::Gameplay
