#pragma once

#include "battle/modifiers/AIModule.h"

namespace Feature::Gameplay {

class AIRobotBehaviour;

/// Marks the robot's target, which is slower and takes more damage from everyone for as long as it is the target.
class TacticalTaggerAIModule final : public AIModule {
 public:
  void Init(Character& character, int level) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;
  Engine::Ref<Character> FighterToTag() const;
  void SetTarget(Engine::Ref<Character> target);
  void SetTagged(const Character& fighter, bool isTagged) const;

  float _extraDamageMultiplier = 0;
  float _speedMultiplier = 1;

  Engine::Ref<Character> _character;
  Engine::Ref<AIRobotBehaviour> _behaviour;
  Engine::Ref<Character> _target;
};

}  // namespace Feature::Gameplay
