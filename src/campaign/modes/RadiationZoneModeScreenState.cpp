/*
 * Chooses the next radiation mission, loads its screen and shows it. OnEnter keeps the mission,
 * the payload and the background for Run, which sets up the view in a fixed order. The play button
 * starts the battle with a payload from the composer.
 */
#include "campaign/modes/RadiationZoneModeScreenState.h"

#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/modes/CampaignMissionCompletionHandler.h"
#include "engine/render/Sprite.h"

namespace Feature::Modes {

using namespace Engine;

Task<> RadiationZoneModeScreenState::OnEnter(std::shared_ptr<RadiationZoneModeScreenStatePayload> payload,
                                             CancellationToken token) {
  _payload = std::move(payload);
  // Chosen before the loads, because the key of the background comes from its chapter.
  _nextMission = _abstractContext.Require<Missions::MissionsManager>().ChooseNextRadiationZoneMission();
  const Task<> screen = LoadScreen(ScreenTemplateKey, token);
  const auto background =
      _assetProvider->LoadAsset<Sprite>(_nextMission.CampaignChapterConfig->RadiationZoneBackgoundSprite.Key(), token);
  const Task<> robot = MenuCommon::CharacterPreview::LoadAssets(_abstractContext, *_assetProvider, token,
                                                                Inventory::InventoryItemOwner::Robot);
  co_await screen;
  co_await robot;
  _radiationZoneBackgroundSprite = co_await background;
}

void RadiationZoneModeScreenState::Run() {
  const auto screen = InstantiateScreen<RadiationZoneModeScreenView>();
  // Must come before the calls below: UpdateVisualState and TryToShowNewChapterUnlocked use the
  // services that Init stores.
  screen->Init(_abstractContext, *this);
  screen->ShowRobot(_abstractContext, *_assetProvider);
  screen->UpdateVisualState(_nextMission, _radiationZoneBackgroundSprite);
  // A new chapter takes precedence: if it is presented, the ascension is skipped even when
  // JustCompletedTowerFloor is true.
  if (!screen->TryToShowNewChapterUnlocked(_nextMission) && _payload->JustCompletedTowerFloor) {
    screen->PlayTowerAscensionAnimation();
  }
}

void RadiationZoneModeScreenState::OnPlayPressed() {
  auto& composer = _abstractContext.Require<Composer::GameplayPayloadComposer>();
  CampaignMissionCompletionHandler::StartBattle(_abstractContext, _stateHandler,
                                                composer.NextRadiationZoneMissionPayload());
}

}  // namespace Feature::Modes
