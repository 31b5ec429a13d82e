/*
 * Ties each trigger to the popup state that serves it, and turns a call to show a popup into that
 * trigger with a payload holding what the state needs.
 */
#include "workshop/moduleslots/AiModulesSlotsPopups.h"

namespace Feature::AiModules {

using Quillfen::RuntimeStateMachine::API::Factory::FactoryOf;
using enum AiModulesSlotsPopupTriggers;

template <typename TPopupState>
void AiModulesSlotsPopups::Register(AiModulesSlotsPopupTriggers trigger) {
  // The factory keeps references to the context, the provider and this manager, so all three must
  // outlive the popups it makes.
  RegisterPopup<TPopupState>(trigger,
                             FactoryOf<TPopupState>(std::ref(_context), std::ref(_assetProvider), std::ref(*this)));
}

void AiModulesSlotsPopups::RegisterPopups() {
  Register<AiModulesDetailsState>(AiModulesDetails);
  Register<AiModulesFuseState>(FuseAiModules);
}

void AiModulesSlotsPopups::Prewarm(Engine::CancellationToken cancellationToken) {
  AiModulesDetailsState::Prewarm(_assetProvider, cancellationToken);
  AiModulesFuseState::Prewarm(_assetProvider, cancellationToken);
}

void AiModulesSlotsPopups::ShowAiModulesDetails(std::shared_ptr<SaveFile::Inventory::InventoryItem> selectedItem,
                                                IAiModulesDetailsPopupCompletionHandler& completionHandler) {
  // The payload holds the handler as a bare pointer, so the handler must live until the popup has
  // reported back.
  ShowPopup(AiModulesDetails,
            std::make_shared<AiModulesDetailsStatePayload>(std::move(selectedItem), &completionHandler));
}

void AiModulesSlotsPopups::ShowFuseAiModules(IAiModulesFusePopupCompletionHandler& completionHandler) {
  ShowPopup(FuseAiModules, std::make_shared<AiModulesFuseStatePayload>(&completionHandler));
}

}  // namespace Feature::AiModules
