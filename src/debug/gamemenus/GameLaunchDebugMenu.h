/*
 * Declares the menu that launches a mission with optional overrides. It keeps a separate selection
 * for each campaign and owns the submenus that hold the overrides. Those keep their settings
 * between draws, and are read when a launch method builds its payload.
 */
#pragma once

#include "debug/gamemenus/ItemsSelectionDebugMenus.h"

namespace Feature::Debug {

/// Starts any mission from any screen. Its overrides change only the battle's payload, never the save file.
class GameLaunchDebugMenu final : public DebugSubmenu {
 public:
  GameLaunchDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  std::string GetMenuTitle() const override { return "Launch Game"; }
  void ShowContent(IImGuiControls& controls) override;

  void LaunchMainCampaignMission();
  void LaunchRadiationZoneMission();

 private:
  // Relies on "Radiation Zone" being at index 1 of `_gameModeNamesBuffer`. Any other index counts
  // as the main campaign, so a new mode needs a case of its own.
  bool IsRadiationZoneChosen() const { return _gameModeSelectedIndex == 1; }
  void ShowMissionChoice(IImGuiControls& controls, const Missions::CampaignConfig& campaign,
                         const std::vector<std::string>& chapterNames, int* chapterIndex, int* missionNumber);
  void ShowOverrides(IImGuiControls& controls);
  /// The overrides that both campaigns have.
  void OverrideCompanionAndEnemies(GameplayStatePayload& payload) const;

  // Has to be declared before the chapter names, whose initialisers read the configuration through
  // it.
  const Missions::MissionsManager& _missionsManager;
  Composer::GameplayPayloadComposer& _payloadComposer;
  IRootStateHandler& _stateHandler;
  int _gameModeSelectedIndex = 0;
  const std::vector<std::string> _gameModeNamesBuffer{"Main Campaign", "Radiation Zone"};
  // Each campaign has its own chapter and mission, so switching the mode back and forth loses
  // neither.
  int _mainCampaignChapterIndex = 0;
  /// Counted from 1, as are the radiation zone's.
  int _mainCampaignMissionNumber = 1;
  std::vector<std::string> _mainCampaignChapterNames;
  int _radiationZoneChapterIndex = 0;
  int _radiationZoneMissionNumber = 1;
  std::vector<std::string> _radiationZoneChapterNames;
  // Direct members, not added as children, because the launch methods call their overrides and the
  // drawing code puts their buttons under the matching labels.
  RobotItemsSelectionDebugMenu _robotItemsSelectionDebugMenu;
  PlayerItemsSelectionDebugMenu _playerItemsSelectionDebugMenu;
  HiveMindParametersDebugMenu _hiveMindParametersDebugMenu;
  HumanPhysicsDebugMenu _humanPhysicsDebugMenu;
};

}  // namespace Feature::Debug
