/*
 * Fills a registry in three steps: the installers, then services built with no arguments, then
 * services built from the registry itself. The second step creates its objects on the spot; the
 * third hands over functions that build them when given a registry. Completing the composition is
 * left to the caller.
 */
#include "shell/entry/RootContext.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "analytics/tracker/CogspireUserPropertiesTracker.h"
#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/rewards/RewardsService.h"
#include "debug/gamemenus/GameplayDebugMenu.h"
#include "dialogs/DialogLauncher.h"
#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogService.h"
#include "engine/scene/Runtime.h"
#include "framework/assets/AssetProvider.h"
#include "framework/backbutton/BackButtonService.h"
#include "framework/timers/TimerHandler.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/savefile/SaveFileService.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Implementations::Main::RootContext {
namespace {

// Creates the object at once, so its class needs a constructor without arguments. Service is the
// type it is looked up by and, unless a second type is named, also the class created.
template <typename Service, typename Implementation = Service>
void SetReady(ServiceLocatorContext& context) {
  context.Set<Service>(std::make_shared<Implementation>());
}

// Passes a function instead of an object. A service belongs here rather than in SetReady when its
// constructor needs the registry to find other services.
template <typename Service>
void SetLazy(ServiceLocatorContext& context) {
  context.Set<Service>([](AbstractContext& registry) { return std::make_shared<Service>(registry); });
}

}  // namespace

void PrepareApplicationContext(ServiceLocatorContext& applicationContext,
                               std::span<const std::shared_ptr<ScriptableContextProcessor>> processors) {
  // Runs first, so the installers have had their turn before the game's own services are added.
  Quillfen::LocatorContext::ContextArbiter::PrefillContext(applicationContext, processors);
  PrepareZeroDependentElements(applicationContext);
  PrepareDependentElements(applicationContext);
}

void PrepareZeroDependentElements(ServiceLocatorContext& applicationContext) {
  SetReady<AssetProviderFactory>(applicationContext);
  SetReady<TimerHandler>(applicationContext);
  SetReady<MonoTracker>(applicationContext);
  SetReady<Inventory::InventoryConfigService>(applicationContext);
  SetReady<Common::BackButton::BackButtonService>(applicationContext);
  // Registered under the interface, so callers ask for ILLMService and need not know the class
  // behind it.
  SetReady<Dialogs::ILLMService, Dialogs::ChatGPTService>(applicationContext);
  if (Engine::Application::IsDevelopmentBuild()) {
    // One host goes in under two types, so both lookups reach the same object; two calls of
    // SetReady would create two separate hosts. Outside development builds this list adds neither
    // entry.
    const auto host = std::make_shared<Debug::GameplayDebugMenuHost>();
    applicationContext.Set<Debug::GameplayDebugMenuHost>(host);
    applicationContext.Set<Gameplay::IGameplayDebugMenuHost>(host);
  }
}

void PrepareDependentElements(ServiceLocatorContext& applicationContext) {
  SetLazy<SaveFile::SaveFileService>(applicationContext);
  SetLazy<Analytics::CogspireUserPropertiesTracker>(applicationContext);
  SetLazy<Analytics::AnalyticsTracker>(applicationContext);
  SetLazy<Inventory::InventoryService>(applicationContext);
  SetLazy<Missions::MissionsManager>(applicationContext);
  SetLazy<Composer::GameplayItemsResolver>(applicationContext);
  SetLazy<Composer::GameplayPayloadComposer>(applicationContext);
  SetLazy<Dialogs::DialogService>(applicationContext);
  SetLazy<Dialogs::DialogLauncher>(applicationContext);
  SetLazy<Rewards::RewardsService>(applicationContext);
}

}  // namespace Feature::Implementations::Main::RootContext
