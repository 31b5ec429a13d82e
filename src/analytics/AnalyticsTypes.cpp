/*
 * Tells the type registry about the analytics installers and the settings assets they hold, so
 * that asset data can name them.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/AnalyticsInstallers.h"
#include "battle/BattleTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

// A new installer or settings type has to be added here as well as declared. LoggingInstaller is
// left out because it serves only as a base; the installers derived from it are listed one by one.
void RegisterAnalyticsTypes(Engine::TypeRegistry& types) {
  // The battle types go into the same registry first, so a caller that registers the analytics
  // types gets both sets from one call.
  RegisterBattleTypes(types);
  types.Add<Quillfen::Analytics::AnalyticsSettings>();
  types.Add<Quillfen::UserProperties::UserPropertiesSettings>();
  types.Add<Quillfen::Analytics::ApplicationFlowTrackerContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::AnalyticsCoreContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::UserPropertiesCoreContextProcessorScriptable>();
  types.Add<Quillfen::Sessions::SessionTrackerSettings>();
  types.Add<Quillfen::Consent::ConsentSettings>();
  types.Add<Quillfen::Analytics::AdjustSettings>();
  types.Add<Quillfen::Analytics::AmplitudeSettings>();
  types.Add<Quillfen::Analytics::SessionTrackerContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::SessionAnalyticsContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::AdjustAnalyticsProxyContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::AmplitudeAnalyticsProxyContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::CommonAnalyticsContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::ConsentAnalyticsContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::CommonUserPropertiesContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::SessionUserPropertiesTrackerContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::ConsentContextProcessorScriptable>();
  types.Add<Quillfen::Analytics::AmplitudeUserPropertiesContextProcessorScriptable>();
}

}  // namespace Cogspire
