#include "campaign/CampaignTypes.h"

#include "dialogs/DialogTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterCampaignTypes(Engine::TypeRegistry& types) { RegisterDialogTypes(types); }

}  // namespace Cogspire
