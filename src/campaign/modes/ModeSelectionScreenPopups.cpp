/*
 * Shows the info popup of a mode with a rewards overview for its current chapter, and registers
 * and preloads the popups of two modes.
 */
#include "campaign/modes/ModeSelectionScreenPopups.h"

#include "campaign/missions/MissionsManager.h"
#include "workshop/widgets/InventoryRewardsOverviewUI.h"

namespace Feature::Modes {

using MenuCommon::PopupFactoryOf;

void ModeInfoPopupBase::Run() {
  ShowPopup();
  const auto overview = _popup->GetComponentInChildren<Inventory::UI::InventoryRewardsOverviewUI>();
  // The widget is optional: a popup without it has already been shown and just lacks the rewards.
  if (!overview) return;
  const auto& missions = _context.Require<Missions::MissionsManager>();
  // The subclass names the mode, and the same value picks both the chapter index and the rewards,
  // so the two cannot diverge.
  const Missions::GameMode mode = GetGameMode();
  overview->Init(_context.Require<Inventory::InventoryConfigService>(),
                 missions.GetCampaignChapterRewardsOverview(mode, missions.GetCurrentChapterIndex(mode)));
}

void ModeSelectionScreenPopups::RegisterPopups() {
  using enum ModeSelectionScreenPopupTriggers;
  RegisterPopup<MissionModeInfoPopup>(MissionModeInfo,
                                      PopupFactoryOf<MissionModeInfoPopup>(_context, _assetProvider, *this));
  RegisterPopup<RadiationModeInfoPopup>(RadiationModeInfo,
                                        PopupFactoryOf<RadiationModeInfoPopup>(_context, _assetProvider, *this));
}

void ModeSelectionScreenPopups::Prewarm(Engine::CancellationToken token) {
  MissionModeInfoPopup::Prewarm(_assetProvider, token);
  RadiationModeInfoPopup::Prewarm(_assetProvider, token);
}

}  // namespace Feature::Modes
