#include "battle/BattleTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "shell/ServiceTypes.h"

namespace Cogspire {

void RegisterBattleTypes(Engine::TypeRegistry& types) { RegisterServiceTypes(types); }

}  // namespace Cogspire
