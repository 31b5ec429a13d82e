/*
 * Declares the hook that ties the loading screen to state transitions. Initialize fills the three
 * members, the callbacks work on them, and Dispose destroys the screen and disposes of the asset
 * provider.
 */
#pragma once

#include <memory>

#include "engine/assets/AssetKey.h"
#include "framework/Framework.h"
#include "framework/assets/Disposables.h"
#include "framework/statemachine/IStateMachineHook.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine
namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Loading {

class LoadingScreen;
struct LoadingTipsConfig;

/// Puts the loading screen up before a screen is left for a battle, and takes it down once the battle has entered.
class LoadingStateMachineHook final : public Quillfen::RuntimeStateMachine::API::IStateMachineHook, public IDisposable {
 public:
  using HookEnterPayload = Quillfen::RuntimeStateMachine::Data::HookEnterPayload;
  using HookExitPayload = Quillfen::RuntimeStateMachine::Data::HookExitPayload;

  static constexpr Engine::AssetKey<Engine::Template<LoadingScreen>> LoadingScreenKey{"LoadingScreen"};
  // Loaded apart from the other two, and only while the first battle tutorial has not been passed.
  static constexpr Engine::AssetKey<Engine::Sprite> LoadingLogoKey{"LoadingLogo"};
  static constexpr Engine::AssetKey<LoadingTipsConfig> LoadingTipsConfigKey{"LoadingTipsConfig"};

  // Ends only after the save has been loaded, so whoever awaits it waits for the save as well.
  Engine::Task<> Initialize(Engine::Ref<Engine::Transform> loadingScreenParent,
                            AssetProviderFactory* assetProviderFactory,
                            Engine::Ref<SaveFile::SaveFileService> saveFileService, Engine::CancellationToken token);
  void Dispose() override;

  Engine::Task<> OnBeforeExit(HookExitPayload exitPayload, Engine::CancellationToken token) override;
  // Nothing to do in this step or the next: the screen put up by OnBeforeExit stays until
  // OnAfterEnter.
  Engine::Task<> OnAfterExit(HookExitPayload, Engine::CancellationToken) override { return {}; }
  Engine::Task<> OnBeforeEnter(HookEnterPayload, Engine::CancellationToken) override { return {}; }
  Engine::Task<> OnAfterEnter(HookEnterPayload enterPayload, Engine::CancellationToken token) override;

 private:
  // Needs a loaded save. The answer can change during a run, so it is not kept.
  bool IsNewPlayer() const;

  std::shared_ptr<IAssetProvider> _assetProvider;
  Engine::Ref<SaveFile::SaveFileService> _saveFileService;
  // Null until Initialize has loaded the template and made the screen from it.
  Engine::Ref<LoadingScreen> _loadingScreen;
};

}  // namespace Feature::Loading
