#include "dialogs/DialogTypes.h"

#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogConfig.h"
#include "engine/assets/TypeRegistry.h"
#include "workshop/WorkshopTypes.h"

namespace Cogspire {

void RegisterDialogTypes(Engine::TypeRegistry& types) {
  using namespace Feature::Dialogs;
  RegisterWorkshopTypes(types);
  types.Add<ChatGPTConfig>();
  types.Add<DialogFeatureConfigScriptable>();
  types.Add<DialogConversationGeneralConfigScriptable>();
  types.Add<DialogCharacterConfigScriptable>();
  types.Add<DialogConversationTypeConfigScriptable>();
}

}  // namespace Cogspire
