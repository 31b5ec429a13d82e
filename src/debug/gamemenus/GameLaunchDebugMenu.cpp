/*
 * Composes a battle from the chosen campaign, chapter and mission, and starts it with the debug
 * overrides applied. Drawing only changes the selections and the submenus' fields. When "Play" is
 * pressed, the composer builds a normal payload, the submenus alter it, and the state handler
 * moves to gameplay with the result. The human's overrides belong to the main campaign alone; the
 * companion and the enemies have theirs in both.
 */
#include "debug/gamemenus/GameLaunchDebugMenu.h"

namespace Feature::Debug {

GameLaunchDebugMenu::GameLaunchDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _missionsManager(context.Require<Missions::MissionsManager>()),
      _payloadComposer(context.Require<Composer::GameplayPayloadComposer>()),
      _stateHandler(stateHandler),
      _mainCampaignChapterNames(ChapterTitles(*_missionsManager.Config().MainCampaign)),
      _radiationZoneChapterNames(ChapterTitles(*_missionsManager.Config().RadiationZoneCampaign)),
      _robotItemsSelectionDebugMenu(context),
      _playerItemsSelectionDebugMenu(context),
      _hiveMindParametersDebugMenu(context),
      _humanPhysicsDebugMenu(context) {}

void GameLaunchDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::Dropdown(controls, *this, _gameModeNamesBuffer, &_gameModeSelectedIndex);
  if (IsRadiationZoneChosen()) {
    ShowMissionChoice(controls, *_missionsManager.Config().RadiationZoneCampaign, _radiationZoneChapterNames,
                      &_radiationZoneChapterIndex, &_radiationZoneMissionNumber);
  } else {
    ShowMissionChoice(controls, *_missionsManager.Config().MainCampaign, _mainCampaignChapterNames,
                      &_mainCampaignChapterIndex, &_mainCampaignMissionNumber);
  }
  controls.Separator();
  ShowOverrides(controls);
  controls.Separator();
  controls.EmptySpace();
  // Drawing ends here unless the button was pressed in this very draw, so the launch below runs
  // once for a press.
  if (!controls.Button("Play")) return;

  if (IsRadiationZoneChosen()) {
    LaunchRadiationZoneMission();
  } else {
    LaunchMainCampaignMission();
  }
  HideWholeDebugMenu();
}

void GameLaunchDebugMenu::ShowMissionChoice(IImGuiControls& controls, const Missions::CampaignConfig& campaign,
                                            const std::vector<std::string>& chapterNames, int* chapterIndex,
                                            int* missionNumber) {
  Widgets::Dropdown(controls, *this, chapterNames, chapterIndex);
  // Read after the dropdown, so a new chapter limits the mission number in the same draw. Mission
  // 8, left over from a chapter of ten, becomes 5 in a chapter of five.
  const int missions = campaign.Chapters[*chapterIndex]->MissionCount();
  // In this order, so that a chapter without missions gives 0.
  *missionNumber = std::min(std::max(*missionNumber, 1), missions);
  Widgets::Slider(controls, missionNumber, 1, missions);
}

void GameLaunchDebugMenu::ShowOverrides(IImGuiControls& controls) {
  // Closes a section. The list of items appears only if custom items are in use, but the separator
  // is drawn either way. It takes the common base type so that the human's and the robot's
  // submenus can share it.
  const auto endSection = [&controls](const ItemsSelectionDebugMenu& items) {
    if (items.CustomItems()) Widgets::MultilineLabel(controls, items.Description());
    controls.Separator();
  };
  // The human's section is left out for the radiation zone, whose launch applies none of these
  // settings.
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
  // The slider counts missions from 1 and the composer from 0, so mission 3 is requested as 2. The
  // chapter index already counts from 0 and is passed unchanged.
  const auto payload =
      _payloadComposer.GetMainCampaignMissionPayload(_mainCampaignChapterIndex, _mainCampaignMissionNumber - 1);
  // The overrides must come between composing and moving: they need a finished payload to change,
  // and the move hands that payload over to gameplay.
  _playerItemsSelectionDebugMenu.OverridePlayerDescription(*payload);
  OverrideCompanionAndEnemies(*payload);
  _humanPhysicsDebugMenu.OverridePlayerParameters(*payload);
  _stateHandler.MoveToCoreGameplay(payload);
}

void GameLaunchDebugMenu::LaunchRadiationZoneMission() {
  const auto payload =
      _payloadComposer.GetRadiationZoneMissionPayload(_radiationZoneChapterIndex, _radiationZoneMissionNumber - 1);
  // No player overrides here, so custom items or physics set earlier for the main campaign do not
  // affect this launch.
  OverrideCompanionAndEnemies(*payload);
  _stateHandler.MoveToCoreGameplay(payload);
}

// Changes the caller's payload in place and nothing in the menu, so the same settings serve for
// the next launch too.
void GameLaunchDebugMenu::OverrideCompanionAndEnemies(GameplayStatePayload& payload) const {
  _robotItemsSelectionDebugMenu.OverrideRobotDescription(payload);
  _hiveMindParametersDebugMenu.OverrideHiveMindParameters(payload);
}

}  // namespace Feature::Debug
