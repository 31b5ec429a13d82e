#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterMovement;

/// Turns the aim toward the brain's target, or the way the fighter is going when there is none.
class CharacterAiming final : public Engine::Component {
 public:
  void Init(Character& character);

  /// In degrees, and never wrapped.
  float AimingAngle() const { return _aimingAngle; }
  Engine::Vector2 AimingDirection() const { return _aimingDirection; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  Engine::Ref<CharacterMovement> _movement;

  Engine::Ref<Character> _character;
  float _aimingAngle = 0;
  Engine::Vector2 _aimingDirection = Engine::Vector2::Right();
};

}  // namespace Feature::Gameplay
