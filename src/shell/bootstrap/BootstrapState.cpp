/*
 * Brings the game from its first state to its first screen. `OnEnter` starts loading the
 * configurations, and `Run` starts the stages: storage, analytics, project services and, in a
 * development build, debug services. Storage leads because the session data and `_saveFileData`
 * both rest on the save file. `_saveFileData` is set in the project stage and then steers the
 * sound switches and the choice of screen.
 */
#include "shell/bootstrap/BootstrapState.h"

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/proxies/AmplitudeProxy.h"
#include "analytics/proxies/CommonAnalytics.h"
#include "analytics/sessions/SessionAnalytics.h"
#include "analytics/tracker/CogspireUserPropertiesTracker.h"
#include "analytics/userproperties/CommonUserPropertiesTracker.h"
#include "analytics/userproperties/SessionUserPropertiesTracker.h"
#include "analytics/userproperties/UserPropertiesService.h"
#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/missions/MissionsManager.h"
#include "debug/gamemenus/CogspireTopDebugMenu.h"
#include "dialogs/model/DialogService.h"
#include "engine/scene/Runtime.h"
#include "framework/assets/AssetProvider.h"
#include "framework/backbutton/BackButtonService.h"
#include "framework/registry/AbstractContext.h"
#include "framework/timers/TimerHandler.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/bootstrap/DebugServicesConfig.h"
#include "shell/bootstrap/FirstBattleTutorialCompletionHandler.h"
#include "shell/bootstrap/ServicesConfig.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/savefile/SessionDataStorage.h"
#include "shell/storage/PersistentStorage.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Bootstrap {

using Engine::Task;
using SaveFile::SaveFileService;

template <typename T>
T& BootstrapState::Service() const {
  return _abstractContext.Require<T>();
}

// The tracker is told of the new object here; those made by `InstantiateGlobalObject` are not
// tracked.
template <typename T>
Engine::Ref<T> BootstrapState::InstantiateService(const Engine::Template<T>& service) {
  const Engine::Ref<T> instance = Engine::Instantiate(service);
  _monoTracker.Track(instance);
  return instance;
}

// `Service` reads `_abstractContext`, so that member must stay declared before the ones that are
// initialised through it.
BootstrapState::BootstrapState(AbstractContext& abstractContext, Main::API::IRootStateHandler& stateHandler)
    : _abstractContext(abstractContext),
      _assetProviderFactory(Service<AssetProviderFactory>()),
      _stateHandler(stateHandler),
      _monoTracker(Service<MonoTracker>()) {}

bool BootstrapState::IsDebugMenuEnabled() { return Engine::Application::IsDevelopmentBuild(); }

Task<> BootstrapState::OnEnter(Engine::CancellationToken token) {
  _assetProvider = _assetProviderFactory.Create();
  // Only started here, not awaited: the load can proceed while storage and analytics are
  // initialised. `InitializeProjectServices` waits for the result.
  _servicesConfigLoading = _assetProvider->LoadAsset<ServicesConfig>(ServicesConfigKey, token);
  if (IsDebugMenuEnabled())
    _debugServicesConfigLoading = _assetProvider->LoadAsset<DebugServicesConfig>(DebugServicesConfigKey, token);
  return {};
}

// Each stage is awaited before the next begins. An exception in one skips all that follow, the
// move to the first screen included.
Task<> BootstrapState::InitializeAndRunAsync() {
  Service<TimerHandler>().Initialize();
  Service<TimerHandler>().Run();
  Service<Quillfen::ApplicationFlow::FlowTracker>().Initialize();

  co_await InitializeStorage();
  co_await InitializeAnalytics();
  co_await InitializeProjectServices();
  if (IsDebugMenuEnabled()) co_await InitializeDebugServices();
  MoveToFirstScreen();  // Last: leaving the state ends this task.
}

Task<> BootstrapState::InitializeStorage() {
  Service<Quillfen::Storage::Persistent::API::PersistentStorage>().Initialize();
  Service<Quillfen::Storage::Secure::AbstractSecureStorage>().Initialize();
  Service<Quillfen::Identity::InstallationTokenProvider>().Initialize();
  // Awaited, because the analytics and project stages use the save file service next.
  co_await Service<SaveFileService>().Initialize();
}

Task<> BootstrapState::InitializeAnalytics() {
  using namespace Quillfen::Analytics;
  using namespace Quillfen::Sessions;
  using namespace Quillfen::UserProperties;

  Service<AnalyticsService>().Initialize();
  Service<SessionAnalytics>().Initialize();
  // The session tracker keeps its data through the save file service, which is why analytics
  // cannot come before the storage stage.
  Service<SessionTracker>().Initialize(std::make_shared<SaveFile::SessionDataStorage>(Service<SaveFileService>()));

  auto& commonProperties = Service<CommonUserPropertiesTracker>();
  auto& sessionProperties = Service<SessionUserPropertiesTracker>();
  auto& gameProperties = Service<Analytics::CogspireUserPropertiesTracker>();
  // The storage handler gets all three trackers and is awaited before any of them is initialised.
  // A new tracker belongs both in this list and among the calls below.
  co_await Service<UserPropertiesStorageHandler>().Initialize({&commonProperties, &sessionProperties, &gameProperties});
  commonProperties.Initialize();
  sessionProperties.Initialize();
  gameProperties.Initialize();

  co_await Service<CommonAnalytics>().InitializeAsync();
  Service<AdjustProxy>().Initialize();
  Service<AmplitudeProxy>().Initialize();
  Service<UserPropertiesService>().Initialize({&Service<AmplitudeUserPropertiesProxy>()});
  // Comes last, when both proxies that it is given have been initialised.
  co_await Service<AnalyticsService>().CompleteCompositionAsync({&Service<AdjustProxy>(), &Service<AmplitudeProxy>()});
}

Task<> BootstrapState::InitializeProjectServices() {
  co_await Service<Missions::MissionsManager>().Initialize(*_assetProvider);
  co_await Service<Composer::GameplayPayloadComposer>().Initialize(*_assetProvider);
  co_await Service<Composer::GameplayItemsResolver>().Initialize(*_assetProvider);

  const std::shared_ptr<ServicesConfig> config = co_await _servicesConfigLoading;
  if (!config) throw Engine::ContentError("The asset \"ServicesConfig\" is of another type.");
  // Null until here. It points at the service's own data rather than a copy, and must be set
  // before `InitializeSound` and `MoveToFirstScreen`, which read through it.
  _saveFileData = &Service<SaveFileService>().SaveData();
  InitializeSound(*config);
  Service<Inventory::InventoryConfigService>().Init(config->InventoryConfig);
  Service<Dialogs::DialogService>().Init(config->DialogFeatureConfig);
  Service<Inventory::InventoryService>().Init();
  Service<Common::BackButton::BackButtonService>().Init();
  // The language service may be of another class. The cast then gives null, and the chat
  // configuration goes unused.
  if (auto* chat = dynamic_cast<Dialogs::ChatGPTService*>(&Service<Dialogs::ILLMService>()))
    chat->Init(*config->ChatGptConfig);
}

Task<> BootstrapState::InitializeDebugServices() {
  // The load was started under the same `IsDebugMenuEnabled` test that guards this stage. The two
  // must agree, or there would be no load to wait for.
  const std::shared_ptr<DebugServicesConfig> config = co_await _debugServicesConfigLoading;
  if (!config) throw Engine::ContentError("The asset \"DebugServicesConfig\" is of another type.");
  InstantiateGlobalObject(config->FPSCounter);
  InstantiateGlobalObject(config->LogConsole);
  InstantiateService(config->DebugMenu)
      ->SetTopLevelMenu(std::make_shared<Debug::CogspireTopDebugMenu>(_abstractContext, _stateHandler));
}

// The saved switches are set on the listener before the music manager is created, so the manager
// does not come up ahead of the player's choices.
void BootstrapState::InitializeSound(const ServicesConfig& config) {
  const auto switches = InstantiateService(config.FeedbackListener);
  switches->SetIsHapticEnabled(_saveFileData->AppSettings.IsHapticEnabled);
  switches->SetIsMusicEnabled(_saveFileData->AppSettings.IsMusicEnabled);
  switches->SetIsSoundEnabled(_saveFileData->AppSettings.IsSoundEnabled);
  InstantiateService(config.MusicManager);
}

// The battle is tested first. A save with neither tutorial passed starts the battle, one with only
// the battle passed goes to robot assembly, and one with both goes to the main menu. If only the
// assembly is passed, the battle still comes first.
void BootstrapState::MoveToFirstScreen() {
  const auto& progress = _saveFileData->GameProgress;
  if (!progress.FirstBattleTutorialPassed) {
    const auto payload = Service<Composer::GameplayPayloadComposer>().TutorialMissionPayload();
    // Must be on the payload before the move: this handler is what marks the battle as passed and
    // leads on from it.
    payload->CompletionHandler =
        std::make_shared<FirstBattleTutorialCompletionHandler>(_abstractContext, _stateHandler);
    _stateHandler.MoveToCoreGameplay(payload);
  } else if (!progress.RobotAssemblyTutorialPassed) {
    _stateHandler.MoveToTutorialRobotAssembly();
  } else {
    _stateHandler.MoveToMainMenu();
  }
}

}  // namespace Feature::Bootstrap
