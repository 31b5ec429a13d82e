#include "analytics/AnalyticsTypes.h"

#include "analytics/AnalyticsInstallers.h"
#include "battle/BattleTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterAnalyticsTypes(Engine::TypeRegistry& types) {
  RegisterBattleTypes(types);
  types.Add<Quillfen::Analytics::AnalyticsSettings>();
  types.Add<Quillfen::UserProperties::UserPropertiesSettings>();
  types.Add<Quillfen::Analytics::ApplicationFlowTrackerContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::AnalyticsCoreContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::UserPropertiesCoreContextProcessorScriptable>();
}

}  // namespace Cogspire
