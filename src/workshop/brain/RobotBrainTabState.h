#pragma once

#include "engine/assets/AssetKey.h"
#include "engine/assets/Template.h"
#include "framework/assets/AssetProvider.h"
#include "framework/statemachine/StateBase.h"
#include "framework/ui/ScreenTouches.h"
#include "workshop/brain/RobotBrainSharedPayload.h"

namespace Feature::RobotBrain {

/// One tab of the robot brain screen. What it loads and what it shows go when it is left.
class RobotBrainTabState : public StateBase<RobotBrainSharedPayload> {
 public:
  explicit RobotBrainTabState(AbstractContext& abstractContext);

  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

 protected:
  static Engine::Task<> Preload(IAssetProvider& assetProvider, std::string key, Engine::CancellationToken token);
  Engine::Task<> LoadScreen(std::string key, Engine::CancellationToken token);

  template <typename View>
  Engine::Ref<View> InstantiateScreen() {
    const auto screen = Engine::Instantiate<View>(_screenTemplate, ScreenParent());
    Disposables.Push(screen->GetSceneObject());
    Common::UI::HoldOffTouches(screen->GetSceneObject());
    return screen;
  }

  void ReportContentUpdated() const;

  AbstractContext& _abstractContext;
  const std::shared_ptr<IAssetProvider> _assetProvider;
  std::shared_ptr<RobotBrainSharedPayload> _payload;

 private:
  Engine::Transform& ScreenParent() const;

  std::shared_ptr<Engine::ObjectTemplate> _screenTemplate;
};

}  // namespace Feature::RobotBrain
