/*
 * Ties the fusing of AI modules to the popup states, with one state for the fusing popup and
 * another for the result. Whoever opens the fusing popup may pass a handler in the payload to hear
 * when it closes.
 */
#pragma once

#include "workshop/fusing/FuseStateBases.h"

namespace Feature::AiModules {

class AiModulesFuseScreen;

class IAiModulesFusePopupCompletionHandler {
 public:
  virtual ~IAiModulesFusePopupCompletionHandler() = default;
  // Called at the start of the state's OnExit, before the base class runs its own exit.
  virtual void OnAiModulesFusePopupClosed() = 0;
};

struct AiModulesFuseStatePayload {
  // Not owned and may be null. A handler given here must stay alive until the popup exits.
  IAiModulesFusePopupCompletionHandler* CompletionHandler = nullptr;
};

struct AiModulesFuseResultStatePayload {
  // Shares ownership, so the fused item lives at least as long as the payload.
  std::shared_ptr<SaveFile::Inventory::InventoryItem> Item;
};

class AiModulesFuseResultState final
    : public InventoryScreen::FuseResultStateBase<AiModulesFuseResultState, AiModulesFuseResultStatePayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<InventoryScreen::UI::FuseResultScreenBase>> ScreenTemplateKey{
      "AiModuleFuseResultPopup"};
  using FuseResultStateBase::FuseResultStateBase;
};

enum class AiModulesFusePopupTriggers { FuseResult = 0 };
using AiModulesFusePopups = InventoryScreen::FuseResultPopups<AiModulesFusePopupTriggers, AiModulesFuseResultState>;

/// The popup that fuses AI modules.
class AiModulesFuseState final
    : public InventoryScreen::FuseStateBase<AiModulesFuseState, AiModulesFuseStatePayload, AiModulesFusePopups> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<AiModulesFuseScreen>> ScreenTemplateKey{"AiModulesFusePopup"};
  using FuseStateBase::FuseStateBase;

  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;
  void OnAiModulesFused(std::shared_ptr<SaveFile::Inventory::InventoryItem> item);
};

}  // namespace Feature::AiModules
