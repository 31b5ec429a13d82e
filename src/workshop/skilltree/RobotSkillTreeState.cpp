#include "workshop/skilltree/RobotSkillTreeState.h"

#include "workshop/skilltree/RobotSkillTreeScreen.h"

namespace Feature::RobotSkillTree {

Engine::Task<> RobotSkillTreeState::OnEnter(std::shared_ptr<RobotBrain::RobotBrainSharedPayload> payload,
                                            Engine::CancellationToken cancellationToken) {
  _payload = std::move(payload);
  return LoadScreen(ScreenTemplateKey, std::move(cancellationToken));
}

void RobotSkillTreeState::Run() {
  const auto screen = InstantiateScreen<RobotSkillTreeScreen>();
  screen->Init(_abstractContext, _payload->ParallaxBackground);
  screen->OnRobotSkillPurchased.Subscribe(this, [this] { ReportContentUpdated(); });
}

}  // namespace Feature::RobotSkillTree
