/*
 * Tells the engine's type registry which classes and asset keys the shell uses; the debug types
 * are added by a function of their own. The classes are the entry point, the loading screen and
 * three configs. Apart from the first scene's, the keys are constants of the classes shown in
 * front of them, so a key's name is written in one place.
 */
#include "shell/entry/GameTypes.h"

#include "debug/DebugTypes.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/host/Host.h"
#include "engine/render/Sprite.h"
#include "shell/bootstrap/BootstrapState.h"
#include "shell/bootstrap/DebugServicesConfig.h"
#include "shell/bootstrap/ServicesConfig.h"
#include "shell/entry/ApplicationEntryPoint.h"
#include "shell/entry/RootGameController.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/loading/LoadingStateMachineHook.h"
#include "shell/loading/LoadingTipsConfig.h"
#include "shell/navigation/MainCanvas.h"

namespace Cogspire {

void RegisterGameTypes(Engine::TypeRegistry& types) {
  RegisterDebugTypes(types);
  types.Add<Feature::Implementations::Main::ApplicationEntryPoint>();
  types.Add<Feature::Bootstrap::ServicesConfig>();
  types.Add<Feature::Loading::LoadingScreen>();
  types.Add<Feature::Loading::LoadingTipsConfig>();
  types.Add<Feature::Bootstrap::DebugServicesConfig>();

  using Engine::TypeRegistry;
  using Feature::Bootstrap::BootstrapState;
  using Feature::Implementations::Main::ApplicationEntryPoint;
  using Feature::Implementations::Main::RootGameController;
  using Feature::Loading::LoadingStateMachineHook;
  // Built on the spot from the engine's own name for the first scene, with a template of the entry
  // point as the asset's type.
  types.AddKey(Engine::AssetKey<Engine::Template<ApplicationEntryPoint>>(Engine::kFirstScene));
  types.AddKey(BootstrapState::ServicesConfigKey);
  // The one key here that is marked for development builds.
  types.AddKey(BootstrapState::DebugServicesConfigKey, TypeRegistry::KeyUse::InDevelopmentBuild);
  types.AddKey(RootGameController::MainCanvasKey);
  types.AddKey(RootGameController::EventSystemKey);
  types.AddKey(LoadingStateMachineHook::LoadingScreenKey);
  types.AddKey(LoadingStateMachineHook::LoadingLogoKey);
  types.AddKey(LoadingStateMachineHook::LoadingTipsConfigKey);
}

}  // namespace Cogspire
