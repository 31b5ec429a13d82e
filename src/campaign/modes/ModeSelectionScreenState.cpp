/*
 * Loads the mode selection screen, creates it and acts on the choices made there. OnEnter fetches
 * the assets and prepares the popups, and Run puts the screen on the canvas with this state as its
 * delegate. The delegate methods then start the next main mission, move on to the radiation screen
 * or open an info popup.
 */
#include "campaign/modes/ModeSelectionScreenState.h"

#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/modes/CampaignMissionCompletionHandler.h"
#include "campaign/modes/ModeSelectionScreenPopups.h"
#include "campaign/modes/RadiationZoneModeScreenStatePayload.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"

namespace Feature::Modes {

using namespace Engine;
using Missions::GameMode;

Task<> ModeSelectionScreenState::OnEnter(CancellationToken token) {
  const auto next = _abstractContext.Require<Missions::MissionsManager>().ChooseNextMainCampaignMission();
  // Both loads are requested up front and awaited last, with the popups prepared in between.
  const auto templates = _assetProvider->LoadAsset<ModeSelectionScreenTemplates>(TemplatesScriptableKey, token);
  const auto picture =
      _assetProvider->LoadAsset<Sprite>(next.CampaignChapterConfig->ModeSelectionCardSprite.Key(), token);

  _popups = Disposables.Emplace<ModeSelectionScreenPopups>(_abstractContext, *_assetProvider);
  co_await _popups->Initialize();
  _popups->Prewarm(token);

  // The sprite itself is not kept; the wait holds OnEnter open until its load has finished.
  co_await picture;
  _templates = co_await templates;
}

void ModeSelectionScreenState::Run() {
  // Dereferences _templates, which OnEnter sets last, so Run must follow a completed OnEnter.
  MenuCommon::InstantiateOnMainCanvas(_abstractContext, _templates->ModeSelectionScreenTemplate, Disposables)
      ->Init(_abstractContext, *_templates, *_assetProvider, *this);
}

void ModeSelectionScreenState::OnModeSelected(GameMode mode) {
  if (mode == GameMode::RadiationZone) {
    // A default payload leaves JustCompletedTowerFloor false, so no ascension is played on
    // arriving from here.
    _stateHandler.MoveToRadiationZoneModeScreen(std::make_shared<RadiationZoneModeScreenStatePayload>());
  } else if (mode == GameMode::Mission) {
    auto& composer = _abstractContext.Require<Composer::GameplayPayloadComposer>();
    CampaignMissionCompletionHandler::StartBattle(_abstractContext, _stateHandler,
                                                  composer.NextMainCampaignMissionPayload());
  } else {
    Log::Error(Format("Game mode {0} is not implemented", mode));
  }
}

void ModeSelectionScreenState::OnModeInfoPressed(GameMode mode) {
  if (mode == GameMode::RadiationZone) {
    _popups->ShowRadiationModeInfo();
  } else if (mode == GameMode::Mission) {
    _popups->ShowMissionModeInfo();
  } else {
    Log::Error(Format("No info popup for {0}", mode));
  }
}

}  // namespace Feature::Modes
