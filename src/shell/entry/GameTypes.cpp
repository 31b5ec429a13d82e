#include "shell/entry/GameTypes.h"

#include "debug/DebugTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterGameTypes(Engine::TypeRegistry& types) { RegisterDebugTypes(types); }

}  // namespace Cogspire
