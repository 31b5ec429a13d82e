#pragma once

#include "shell/savefile/InventoryData.h"
#include "workshop/details/DetailsStateBase.h"

namespace Feature::AiModules {

class AiModuleDetailsScreen;

class IAiModulesDetailsPopupCompletionHandler {
 public:
  virtual ~IAiModulesDetailsPopupCompletionHandler() = default;
  virtual void OnAiModulesDetailsPopupClosed() = 0;
};

struct AiModulesDetailsStatePayload {
  /// The module in the slot that was tapped; null for an empty slot.
  std::shared_ptr<SaveFile::Inventory::InventoryItem> SelectedItem;
  IAiModulesDetailsPopupCompletionHandler* CompletionHandler = nullptr;
};

/// The popup in which the player picks the module for a slot.
class AiModulesDetailsState final
    : public InventoryScreen::UI::DetailsStateBase<AiModulesDetailsState, AiModulesDetailsStatePayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<AiModuleDetailsScreen>> ScreenTemplateKey{
      "AiModulesDetailsScreen"};
  using DetailsStateBase::DetailsStateBase;

  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Feature::AiModules
