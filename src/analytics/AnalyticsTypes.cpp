#include "analytics/AnalyticsTypes.h"

#include "battle/BattleTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterAnalyticsTypes(Engine::TypeRegistry& types) { RegisterBattleTypes(types); }

}  // namespace Cogspire
