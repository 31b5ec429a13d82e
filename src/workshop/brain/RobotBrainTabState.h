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

/// A tab whose screen is the template at `Tab::ScreenTemplateKey`: loaded along with the robot brain screen, and made
/// ready to show as the tab is entered.
template <typename Tab>
class RobotBrainScreenTab : public RobotBrainTabState {
 public:
  using RobotBrainTabState::RobotBrainTabState;

  static Engine::Task<> PreloadAssets(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken) {
    return Preload(assetProvider, Tab::ScreenTemplateKey, std::move(cancellationToken));
  }

  Engine::Task<> OnEnter(std::shared_ptr<RobotBrainSharedPayload> payload,
                         Engine::CancellationToken cancellationToken) override {
    _payload = std::move(payload);
    return LoadScreen(Tab::ScreenTemplateKey, std::move(cancellationToken));
  }
};

}  // namespace Feature::RobotBrain
