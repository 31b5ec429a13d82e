#pragma once

#include "battle/behaviours/AIRobotBehaviour.h"

namespace Feature::Gameplay {

class AICompanionEmojis;

/// The player's robot. Its tuning comes with the battle, from its skills.
class CompanionBehaviour final : public AIRobotBehaviour {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void ApplySkills(const Configs::CompanionBehaviourConfig& config);

  Engine::Ref<AICompanionEmojis> _emojis;
};

}  // namespace Feature::Gameplay
