/*
 * Drives the tower screen and serves as its delegate. It takes a payload from whoever opens the
 * screen, and going back leads to mode selection.
 */
#pragma once

#include "campaign/modes/RadiationZoneModeScreenStatePayload.h"
#include "campaign/modes/RadiationZoneModeScreenView.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::Modes {

/// The tower. Its locations are a campaign's chapters, and its floors their missions.
class RadiationZoneModeScreenState final : public MenuCommon::ScreenState<RadiationZoneModeScreenStatePayload>,
                                           public RadiationZoneModeScreenView::IDelegate {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RadiationZoneModeScreenView>> ScreenTemplateKey{
      "RadiationZoneModeScreen"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(std::shared_ptr<RadiationZoneModeScreenStatePayload> payload,
                         Engine::CancellationToken token) override;
  void Run() override;

  void OnPlayPressed() override;
  void OnBackPressed() override { _stateHandler.MoveToModeSelectionScreen(); }

 private:
  // Run dereferences it, so whoever opens the screen must supply a payload, even a default one.
  std::shared_ptr<RadiationZoneModeScreenStatePayload> _payload;
  std::shared_ptr<Engine::Sprite> _radiationZoneBackgroundSprite;
  // Chosen once in OnEnter, so the background and the texts shown by Run belong to the same
  // mission.
  Missions::ChosenMissionInfo _nextMission;
};

}  // namespace Feature::Modes
