#pragma once

#include "shell/savefile/InventoryData.h"
#include "workshop/menucommon/PopupState.h"

namespace Feature::AiModules {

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
class AiModulesDetailsState final : public MenuCommon::PopupState<AiModulesDetailsStatePayload> {
 public:
  static constexpr const char* ScreenTemplateKey = "AiModulesDetailsScreen";
  using PopupState::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, Engine::CancellationToken cancellationToken);

  Engine::Task<> OnEnter(std::shared_ptr<AiModulesDetailsStatePayload> payload,
                         Engine::CancellationToken cancellationToken) override;
  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;

 private:
  std::shared_ptr<AiModulesDetailsStatePayload> _payload;
};

}  // namespace Feature::AiModules
