#pragma once

#include "battle/behaviours/CharacterBehaviour.h"

namespace Feature::Gameplay {

/// The human: moves with the stick, and aims by itself at the nearest enemy or opening capsule.
class PlayerBehaviour final : public CharacterBehaviour {
 public:
  void AddCharacterAbility(Engine::Ref<CharacterAbilityBase> ability, int level) override;
  Engine::Vector2 InputDirection() const override;
  Engine::Vector2 AimingDirection() const override;

 private:
  void OnPhysicsStep() override { _target = FindTarget(); }
  Engine::Ref<Engine::Transform> FindTarget() const;

  Engine::Ref<Engine::Transform> _target;
};

}  // namespace Feature::Gameplay
