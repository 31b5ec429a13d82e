#pragma once

#include "workshop/brain/RobotBrainTabState.h"

namespace Feature::RobotSkillTree {

class RobotSkillTreeScreen;

/// The robot brain's tab on which skills are bought.
class RobotSkillTreeState final : public RobotBrain::RobotBrainScreenTab<RobotSkillTreeState> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RobotSkillTreeScreen>> ScreenTemplateKey{"RobotSkillTreeScreen"};

  using RobotBrainScreenTab::RobotBrainScreenTab;

  void Run() override;
};

}  // namespace Feature::RobotSkillTree
