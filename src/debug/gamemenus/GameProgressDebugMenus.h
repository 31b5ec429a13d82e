#pragma once

#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/mainmenu/MainMenuPopups.h"
#include "campaign/missions/MissionsManager.h"
#include "debug/gamemenus/GameDebugMenu.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Debug {

/// Edits the saved progress. Closing it commits the edits and redraws the modes' cards.
class GameProgressDebugMenu final : public DebugSubmenu {
 public:
  GameProgressDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  std::string GetMenuTitle() const override { return "Game Progress"; }
  void ShowContent(IImGuiControls& controls) override;
  void OnHidden() override;

  /// Keeps only the settings and the session.
  void ResetProgress();
  void ShowCurrentChapterUnlockedPopup();

 private:
  SaveFile::SaveFileService& _saveFileService;
  Inventory::InventoryService& _inventoryService;
  const Missions::MissionsManager& _missionsManager;
  IRootStateHandler& _stateHandler;
  std::shared_ptr<IAssetProvider> _assetProvider;
  MainMenu::MainMenuPopups _mainMenuPopups;
};

/// The tutorials' flags, committed as they change, and a way into either tutorial.
class TutorialDebugMenu final : public DebugSubmenu {
 public:
  TutorialDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  std::string GetMenuTitle() const override { return "Tutorial"; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  void ShowFlag(IImGuiControls& controls, std::string_view title, bool& flag);
  /// Answers whether it is to be launched.
  bool ShowTutorial(IImGuiControls& controls, std::string_view name, bool& isPassed);

  Composer::GameplayPayloadComposer& _payloadComposer;
  SaveFile::SaveFileService& _saveFileService;
  IRootStateHandler& _stateHandler;
};

/// Where the player stands in one campaign.
class CampaignProgressDebugMenu final : public DebugSubmenu {
 public:
  using Record = Missions::CampaignProgressData SaveFile::GameProgress::GameProgressData::*;

  CampaignProgressDebugMenu(AbstractContext& context, std::string campaignTitle,
                            const Missions::CampaignConfig& campaign, Record record);

  std::string GetMenuTitle() const override { return _campaignTitle; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  SaveFile::SaveFileService& _saveFileService;
  std::string _campaignTitle;
  const Missions::CampaignConfig& _campaign;
  Record _campaignProgressData;
  std::vector<std::string> _campaignChapterNames;
};

}  // namespace Feature::Debug
