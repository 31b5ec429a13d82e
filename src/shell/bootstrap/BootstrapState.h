#pragma once

#include <memory>

#include "engine/assets/AssetKey.h"
#include "engine/assets/Template.h"
#include "framework/statemachine/StateBase.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::SaveFile {
struct SaveFileData;
}

namespace Feature::Bootstrap {

struct DebugServicesConfig;
struct ServicesConfig;

/// The first root state: initialises every service, in an order that matters, and routes to the first screen.
class BootstrapState final : public StateBase<> {
 public:
  static constexpr Engine::AssetKey<ServicesConfig> ServicesConfigKey{"ServicesConfig"};
  /// Loaded by the development build only.
  static constexpr Engine::AssetKey<DebugServicesConfig> DebugServicesConfigKey{"DebugServicesConfig"};

  BootstrapState(AbstractContext& abstractContext, Main::API::IRootStateHandler& stateHandler);

  static bool IsDebugMenuEnabled();

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override { InitializeAndRunAsync().Forget(); }
  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

 private:
  Engine::Task<> InitializeAndRunAsync();
  Engine::Task<> InitializeStorage();
  Engine::Task<> InitializeAnalytics();
  Engine::Task<> InitializeProjectServices();
  Engine::Task<> InitializeDebugServices();
  static void InstantiateGlobalObject(const Engine::Template<>& object) { Engine::Instantiate(object); }
  void InitializeSound(const ServicesConfig& config);
  void MoveToFirstScreen();

  template <typename T>
  T& Service() const;
  template <typename T>
  Engine::Ref<T> InstantiateService(const Engine::Template<T>& service);

  AbstractContext& _abstractContext;
  AssetProviderFactory& _assetProviderFactory;
  Main::API::IRootStateHandler& _stateHandler;
  MonoTracker& _monoTracker;
  /// Never disposed: whoever is given an asset here holds it for the whole run.
  std::shared_ptr<IAssetProvider> _assetProvider;
  SaveFile::SaveFileData* _saveFileData = nullptr;
  Engine::Task<std::shared_ptr<ServicesConfig>> _servicesConfigLoading;
  Engine::Task<std::shared_ptr<DebugServicesConfig>> _debugServicesConfigLoading;
};

}  // namespace Feature::Bootstrap
