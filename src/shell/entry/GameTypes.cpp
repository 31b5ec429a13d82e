#include "shell/entry/GameTypes.h"

#include "debug/DebugTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "shell/bootstrap/DebugServicesConfig.h"
#include "shell/bootstrap/ServicesConfig.h"
#include "shell/entry/ApplicationEntryPoint.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/loading/LoadingTipsConfig.h"

namespace Cogspire {

void RegisterGameTypes(Engine::TypeRegistry& types) {
  RegisterDebugTypes(types);
  types.Add<Feature::Implementations::Main::ApplicationEntryPoint>();
  types.Add<Feature::Bootstrap::ServicesConfig>();
  types.Add<Feature::Loading::LoadingScreen>();
  types.Add<Feature::Loading::LoadingTipsConfig>();
  types.Add<Feature::Bootstrap::DebugServicesConfig>();
}

}  // namespace Cogspire
