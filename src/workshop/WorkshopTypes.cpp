#include "workshop/WorkshopTypes.h"

#include "analytics/AnalyticsTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterWorkshopTypes(Engine::TypeRegistry& types) { RegisterAnalyticsTypes(types); }

}  // namespace Cogspire
