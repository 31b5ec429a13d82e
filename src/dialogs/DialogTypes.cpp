/*
 * Fills a type registry with what the dialogs use. The workshop's types go in first through their
 * own function, then the chat and conversation configs, then the parts of the dialog screen.
 */
#include "dialogs/DialogTypes.h"

#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogConfig.h"
#include "dialogs/screen/DialogScreenState.h"
#include "dialogs/screen/DialogScreenUI.h"
#include "engine/assets/Template.h"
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
  types.Add<DialogScreenUI>();
  types.Add<DialogScreenMainBubble>();
  types.Add<DialogScreenPredefinedAnswer>();
  types.Add<DialogScreenCustomAnswer>();
  types.Add<DialogScreenSpinnerAnimation>();
  // Entered by a key that DialogScreenState holds, while the entries above go in by their C++
  // type.
  types.AddKey(DialogScreenState::ScreenTemplateKey);
}

}  // namespace Cogspire
