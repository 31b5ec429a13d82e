#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Mirrors and tilts a swarm robot's picture toward where it flies.
class SwarmLookDirection final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Character> _character;
  Engine::Ref<Engine::Transform> _visual;
  float _maxAngle = 0;
  /// Degrees a second.
  float _rotationSpeed = 0;

  Engine::Vector2 _scaleLeft{-1, 1};
  Engine::Vector2 _scaleRight{1, 1};
  float _angle = 0;
  bool _isFlipped = false;
};

}  // namespace Feature::Gameplay
