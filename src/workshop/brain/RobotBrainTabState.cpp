/*
 * Gives the tabs their loading, their parent and their way to report changes. LoadScreen has to
 * finish before a tab instantiates its view from the stored template.
 */
#include "workshop/brain/RobotBrainTabState.h"

#include "framework/registry/AbstractContext.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/navigation/MainCanvas.h"

namespace Feature::RobotBrain {

// Each tab creates a provider of its own and hands it to Disposables.
RobotBrainTabState::RobotBrainTabState(AbstractContext& abstractContext)
    : _abstractContext(abstractContext),
      _assetProvider(Disposables.Push(abstractContext.Require<AssetProviderFactory>().Create())) {}

// Loads through the caller's provider and drops the result. The key is taken by value so that it
// outlives the wait.
Engine::Task<> RobotBrainTabState::Preload(IAssetProvider& assetProvider, std::string key,
                                           Engine::CancellationToken token) {
  co_await assetProvider.LoadAsset<Engine::ObjectTemplate>(std::move(key), token);
}

Engine::Task<> RobotBrainTabState::LoadScreen(std::string key, Engine::CancellationToken token) {
  _screenTemplate = co_await _assetProvider->LoadAsset<Engine::ObjectTemplate>(std::move(key), token);
}

void RobotBrainTabState::ReportContentUpdated() const {
  if (_payload->OnScreenContentUpdated) _payload->OnScreenContentUpdated();
}

Engine::Transform& RobotBrainTabState::ScreenParent() const {
  // Without a container from the payload, the view goes under the main canvas.
  if (_payload->CustomParent) return *_payload->CustomParent;
  return *_abstractContext.Require<MonoTracker>().Get<Feature::UI::MainCanvas>()->MainParent();
}

}  // namespace Feature::RobotBrain
