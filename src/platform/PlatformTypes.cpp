/*
 * Passes the registry on to the engine's registration and adds nothing itself.
 */
#include "platform/PlatformTypes.h"

#include "engine/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterPlatformTypes(Engine::TypeRegistry& types) { Engine::RegisterEngineTypes(types); }

}  // namespace Cogspire
