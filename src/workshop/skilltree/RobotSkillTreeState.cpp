/*
 * Opens the skill screen for this tab, hands it the context and the background, and reports
 * updated content whenever the screen raises its purchase event.
 */
#include "workshop/skilltree/RobotSkillTreeState.h"

#include "workshop/skilltree/RobotSkillTreeScreen.h"

namespace Feature::RobotSkillTree {

void RobotSkillTreeState::Run() {
  const auto screen = InstantiateScreen<RobotSkillTreeScreen>();
  screen->Init(_abstractContext, _payload->ParallaxBackground);
  screen->OnRobotSkillPurchased.Subscribe(this, [this] { ReportContentUpdated(); });
}

}  // namespace Feature::RobotSkillTree
