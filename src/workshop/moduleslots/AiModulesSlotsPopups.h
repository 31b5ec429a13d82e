/*
 * Declares a popup manager with two triggers, one for the details of a module and one for fusing,
 * each reached through its own `Show` method that also names the handler to tell when the popup
 * closes.
 */
#pragma once

#include "framework/popups/PopupManagerBase.h"
#include "workshop/details/AiModulesDetailsState.h"
#include "workshop/fusing/AiModulesFuseState.h"

namespace Feature::AiModules {

enum class AiModulesSlotsPopupTriggers { AiModulesDetails = 0, FuseAiModules = 1 };

/// The two popups of the AI modules' tab.
class AiModulesSlotsPopups final : public Features::PopupManager::PopupManagerBase<AiModulesSlotsPopupTriggers> {
 public:
  AiModulesSlotsPopups(AbstractContext& context, IAssetProvider& assetProvider)
      : _context(context), _assetProvider(assetProvider) {}

  void Prewarm(Engine::CancellationToken cancellationToken) override;
  /// The item is null for an empty slot.
  void ShowAiModulesDetails(std::shared_ptr<SaveFile::Inventory::InventoryItem> selectedItem,
                            IAiModulesDetailsPopupCompletionHandler& completionHandler);
  void ShowFuseAiModules(IAiModulesFusePopupCompletionHandler& completionHandler);

 private:
  void RegisterPopups() override;
  template <typename TPopupState>
  void Register(AiModulesSlotsPopupTriggers trigger);

  // Both are borrowed: the manager hands them on to its popup states and must not outlive them.
  AbstractContext& _context;
  IAssetProvider& _assetProvider;
};

}  // namespace Feature::AiModules
