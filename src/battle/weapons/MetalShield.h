#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "battle/flow/BattleKinds.h"
#include "engine/scene/Transform.h"

namespace Feature::Gameplay {

/// A plate that turns slowly after its carrier's aim and stops bullets until it breaks.
class MetalShield final : public Engine::Component {
 public:
  Configs::TeamId GetTeamId() const;
  void DealDamage(float value, Engine::Vector2 position);
  void SetVisual(int id, bool force);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { SetVisual(0, true); }
  void OnStart() override;
  void OnPhysicsStep() override;

  Engine::Ref<Engine::Transform> _shoulder;
  Engine::Ref<Character> _character;
  /// From intact to most damaged.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _visualVariants;
  /// The share of the remaining turn that it makes in a second.
  float _rotationSpeed = 0;
  float _baseHealth = 0;

  float _fullHealth = 0;
  float _health = 0;
  float _angle = 0;
  int _activeVisual = 0;
};

}  // namespace Feature::Gameplay
