#include "debug/gamemenus/GameLaunchDebugMenu.h"

namespace Feature::Debug {

GameLaunchDebugMenu::GameLaunchDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _missionsManager(context.Require<Missions::MissionsManager>()),
      _payloadComposer(context.Require<Composer::GameplayPayloadComposer>()),
      _stateHandler(stateHandler),
      _mainCampaign{*_missionsManager.Config().MainCampaign},
      _radiationZone{*_missionsManager.Config().RadiationZoneCampaign},
      _robotItemsSelectionDebugMenu(context),
      _playerItemsSelectionDebugMenu(context),
      _hiveMindParametersDebugMenu(context),
      _humanPhysicsDebugMenu(context) {}

void GameLaunchDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::Dropdown(controls, *this, _gameModeNamesBuffer, &_gameModeSelectedIndex);
  ShowMissionChoice(controls, IsRadiationZoneChosen() ? _radiationZone : _mainCampaign);
  controls.Separator();
  ShowOverrides(controls);
  controls.Separator();
  controls.EmptySpace();
  if (!controls.Button("Play")) return;

  if (IsRadiationZoneChosen()) {
    LaunchRadiationZoneMission();
  } else {
    LaunchMainCampaignMission();
  }
  HideWholeDebugMenu();
}

void GameLaunchDebugMenu::ShowMissionChoice(IImGuiControls& controls, MissionChoice& choice) {
  Widgets::Dropdown(controls, *this, choice.chapterNames, &choice.chapterIndex);
  const int missions = choice.campaign.Chapters[choice.chapterIndex]->MissionCount();
  choice.missionNumber = std::clamp(choice.missionNumber, 1, missions);
  Widgets::Slider(controls, &choice.missionNumber, 1, missions);
}

void GameLaunchDebugMenu::ShowOverrides(IImGuiControls& controls) {
  const auto endSection = [&controls](const ItemsSelectionDebugMenu& items) {
    if (items.CustomItems()) Widgets::MultilineLabel(controls, items.Description());
    controls.Separator();
  };
  if (!IsRadiationZoneChosen()) {
    controls.Label("Human");
    controls.SubmenuButton(*this, _playerItemsSelectionDebugMenu);
    controls.SubmenuButton(*this, _humanPhysicsDebugMenu);
    endSection(_playerItemsSelectionDebugMenu);
  }
  controls.Label("Companion");
  controls.SubmenuButton(*this, _robotItemsSelectionDebugMenu);
  endSection(_robotItemsSelectionDebugMenu);
  controls.Label("Hive Mind");
  controls.SubmenuButton(*this, _hiveMindParametersDebugMenu);
}

void GameLaunchDebugMenu::LaunchMainCampaignMission() {
  const auto payload =
      _payloadComposer.GetMainCampaignMissionPayload(_mainCampaign.chapterIndex, _mainCampaign.missionNumber - 1);
  _playerItemsSelectionDebugMenu.OverridePlayerDescription(*payload);
  _humanPhysicsDebugMenu.OverridePlayerParameters(*payload);
  Launch(payload);
}

void GameLaunchDebugMenu::LaunchRadiationZoneMission() {
  Launch(
      _payloadComposer.GetRadiationZoneMissionPayload(_radiationZone.chapterIndex, _radiationZone.missionNumber - 1));
}

void GameLaunchDebugMenu::Launch(const std::shared_ptr<GameplayStatePayload>& payload) {
  _robotItemsSelectionDebugMenu.OverrideRobotDescription(*payload);
  _hiveMindParametersDebugMenu.OverrideHiveMindParameters(*payload);
  _stateHandler.MoveToCoreGameplay(payload);
}

}  // namespace Feature::Debug
