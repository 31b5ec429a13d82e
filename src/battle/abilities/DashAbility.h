#pragma once

#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/core/Vector2.h"

namespace Feature::Gameplay {

/// A streak that starts where a dash began and catches up with its parent.
class DashTrail final : public Engine::Component {
 public:
  void Begin(Engine::Vector2 position);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  /// The share of the remaining gap that it closes in a second.
  float _speed = 0;
  float _duration = 0;

  float _timer = 0;
  Engine::Vector2 _position;
};

/// A short teleport along the stick, or along the aim when the stick is at rest. It always ends on a free grid node.
class DashAbility final : public CharacterAbilityBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void ActivateAbility() override;

  float _dashDistance = 0;
  Engine::Ref<DashTrail> _trail;
};

}  // namespace Feature::Gameplay
