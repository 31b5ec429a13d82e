/*
 * Runs the modules tab: `OnEnter` builds the popup manager and lets the base class enter, `Run`
 * puts up the screen and wires its clicks to the two popups, and a popup's closing comes back to
 * `Refresh`.
 */
#include "workshop/moduleslots/AiModulesSlotsState.h"

#include <algorithm>

namespace Feature::AiModules {

Engine::Task<> AiModulesSlotsState::OnEnter(std::shared_ptr<RobotBrain::RobotBrainSharedPayload> payload,
                                            Engine::CancellationToken cancellationToken) {
  _popups = Disposables.Emplace<AiModulesSlotsPopups>(_abstractContext, *_assetProvider);
  co_await RobotBrainScreenTab::OnEnter(std::move(payload), cancellationToken);
  co_await _popups->Initialize();
  // Comes after `Initialize` and is not awaited, so entering the tab does not wait for the popups'
  // assets.
  _popups->Prewarm(cancellationToken);
}

void AiModulesSlotsState::Run() {
  _screen = InstantiateScreen<AiModulesSlotsScreen>();
  _screen->Init(_abstractContext);
  _screen->UpdateVisualState();
  _screen->OnItemCardClicked.Subscribe(this, [this](const AiModulesSlot& card) { ShowItemEquipScreen(card); });
  _screen->OnFuseButtonClicked.Subscribe(this, [this] { ShowFuseScreen(); });
}

void AiModulesSlotsState::ShowItemEquipScreen(const AiModulesSlot& card) {
  // This reaches the disk with the next commit.
  int& slotsShown =
      _abstractContext.Require<Inventory::InventoryService>().GetInventoryData().AiModuleSlotsUnlockedShown;
  // Only ever raised: with 3 stored, a press on slot 2 leaves 3, and a press on slot 4 makes it 4.
  slotsShown = std::max(slotsShown, card.AiModuleSlotNumber());
  _popups->ShowAiModulesDetails(card.ItemShown(), *this);
}

void AiModulesSlotsState::Refresh() {
  _screen->UpdateVisualState();
  ReportContentUpdated();
}

}  // namespace Feature::AiModules
