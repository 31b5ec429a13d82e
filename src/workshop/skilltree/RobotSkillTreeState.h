#pragma once

#include "workshop/brain/RobotBrainTabState.h"

namespace Feature::RobotSkillTree {

class RobotSkillTreeScreen;

/// The robot brain's tab on which skills are bought.
class RobotSkillTreeState final : public RobotBrain::RobotBrainTabState {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RobotSkillTreeScreen>> ScreenTemplateKey{"RobotSkillTreeScreen"};

  using RobotBrainTabState::RobotBrainTabState;

  static Engine::Task<> PreloadAssets(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
    return Preload(assetProvider, ScreenTemplateKey, std::move(cancellationToken));
  }

  Engine::Task<> OnEnter(std::shared_ptr<RobotBrain::RobotBrainSharedPayload> payload,
                         Engine::CancellationToken cancellationToken) override;
  void Run() override;
};

}  // namespace Feature::RobotSkillTree
