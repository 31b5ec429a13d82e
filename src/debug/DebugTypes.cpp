#include "debug/DebugTypes.h"

#include "campaign/CampaignTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterDebugTypes(Engine::TypeRegistry& types) { RegisterCampaignTypes(types); }

}  // namespace Cogspire
