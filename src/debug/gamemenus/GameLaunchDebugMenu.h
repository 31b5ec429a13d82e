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
  struct MissionChoice {
    const Missions::CampaignConfig& campaign;
    std::vector<std::string> chapterNames = ChapterTitles(campaign);
    int chapterIndex = 0;
    /// Counted from 1.
    int missionNumber = 1;
  };

  bool IsRadiationZoneChosen() const { return _gameModeSelectedIndex == 1; }
  void ShowMissionChoice(IImGuiControls& controls, MissionChoice& choice);
  void ShowOverrides(IImGuiControls& controls);
  void Launch(const std::shared_ptr<GameplayStatePayload>& payload);

  const Missions::MissionsManager& _missionsManager;
  Composer::GameplayPayloadComposer& _payloadComposer;
  IRootStateHandler& _stateHandler;
  int _gameModeSelectedIndex = 0;
  const std::vector<std::string> _gameModeNamesBuffer{"Main Campaign", "Radiation Zone"};
  MissionChoice _mainCampaign;
  MissionChoice _radiationZone;
  RobotItemsSelectionDebugMenu _robotItemsSelectionDebugMenu;
  PlayerItemsSelectionDebugMenu _playerItemsSelectionDebugMenu;
  HiveMindParametersDebugMenu _hiveMindParametersDebugMenu;
  HumanPhysicsDebugMenu _humanPhysicsDebugMenu;
};

}  // namespace Feature::Debug
