#include "shell/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"

namespace Cogspire {

void RegisterServiceTypes(Engine::TypeRegistry& types) { RegisterFrameworkTypes(types); }

}  // namespace Cogspire
