#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "platform/PlatformTypes.h"

namespace Cogspire {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) { RegisterPlatformTypes(types); }

}  // namespace Cogspire
