/*
 * Edits campaign progress, popup state and tutorial flags directly in the loaded save data. The
 * parent menu covers the popups and the reset, and its children cover the tutorials and the two
 * campaigns. Slider and chapter edits change memory first and are committed when the parent is
 * hidden, while the tutorial flags and the reset commit at once. Actions that lead to another
 * screen or popup also hide the overlay.
 */
#include "debug/gamemenus/GameProgressDebugMenus.h"

#include <algorithm>

#include "campaign/modes/CampaignProgressIndicator.h"
#include "debug/gamemenus/Choices.h"
#include "engine/core/Saturating.h"
#include "engine/scene/Scene.h"
#include "framework/assets/AssetProvider.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Debug {

using SaveFile::SaveFileService;
using SaveFile::GameProgress::GameProgressData;

namespace {

// The save data counts chapters from 0 and the slider from 1: a stored 3 is shown as 4, and
// choosing 2 stores 1. The value is written back only when the slider reports a change, so merely
// drawing never alters the save. The saturating addition keeps the largest int from overflowing.
void ShowLastPopup(IImGuiControls& controls, std::string_view campaignName, const Missions::CampaignConfig& campaign,
                   Missions::CampaignProgressData& progress) {
  controls.Label("Chapter number of last shown popup:");
  controls.Label(campaignName);
  const int chapters = campaign.LastChapterIndex() + 1;
  int number = Engine::Math::SaturatingAdd(progress.NewChapterPopupShownIndex, 1);
  if (Widgets::Slider(controls, &number, 1, chapters)) progress.NewChapterPopupShownIndex = number - 1;
}

}  // namespace

GameProgressDebugMenu::GameProgressDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _saveFileService(context.Require<SaveFileService>()),
      _inventoryService(context.Require<Inventory::InventoryService>()),
      _missionsManager(context.Require<Missions::MissionsManager>()),
      _stateHandler(stateHandler),
      _assetProvider(context.Require<AssetProviderFactory>().Create()),
      _mainMenuPopups(context, *_assetProvider) {
  const auto& config = _missionsManager.Config();
  AddNew<TutorialDebugMenu>(context, stateHandler);
  // Both campaigns use the same menu class. The pointer to member tells it which progress record
  // of the save to edit.
  AddNew<CampaignProgressDebugMenu>(context, "Main Campaign", *config.MainCampaign, &GameProgressData::MainCampaign);
  AddNew<CampaignProgressDebugMenu>(context, "Radiation Zone", *config.RadiationZoneCampaign,
                                    &GameProgressData::RadiationZone);
  // Started here without waiting, so that the popups can get ready before the button that shows
  // one is pressed.
  _mainMenuPopups.Initialize().Forget();
}

void GameProgressDebugMenu::ShowContent(IImGuiControls& controls) {
  const auto& config = _missionsManager.Config();
  GameProgressData& progress = _saveFileService.SaveData().GameProgress;
  Widgets::Title(controls, "NEW CHAPTER UNLOCKED");
  ShowLastPopup(controls, "Main campaign:", *config.MainCampaign, progress.MainCampaign);
  if (controls.Button("Show chapter unlocked popup")) ShowCurrentChapterUnlockedPopup();
  controls.EmptySpace();
  ShowLastPopup(controls, "Radiation zone:", *config.RadiationZoneCampaign, progress.RadiationZone);
  controls.Separator();
  if (RedButton(controls, "RESET MOST PROGRESS")) ResetProgress();
}

// The sliders above do not commit by themselves, so their edits are committed here, once, and not
// on each step of a drag. The indicators in the current scene are then refreshed, as they would
// otherwise go on showing the old progress.
void GameProgressDebugMenu::OnHidden() {
  _saveFileService.Commit().Forget();
  for (const auto& indicator : Engine::Scene::Current().FindAll<Modes::CampaignProgressIndicator>()) {
    indicator->UpdateVisualState();
  }
}

void GameProgressDebugMenu::ResetProgress() {
  SaveFile::SaveFileData& save = _saveFileService.SaveData();
  // The order matters. The inventory is emptied before the initial resources are provided, or they
  // would be wiped along with it. The commit comes after both, so that it includes them, and the
  // main menu is entered last, with the new data in place.
  save.Inventory = {};
  save.GameProgress = {};
  save.DialogData = {};
  _inventoryService.TryToProvideInitialResources();
  _saveFileService.Commit().Forget();
  _stateHandler.MoveToMainMenu();
  HideWholeDebugMenu();
}

// The popup is for the chapter of the next main campaign mission, as the missions manager picks
// it, and not for the chapter number on the slider.
void GameProgressDebugMenu::ShowCurrentChapterUnlockedPopup() {
  const Missions::ChosenMissionInfo next = _missionsManager.ChooseNextMainCampaignMission();
  _mainMenuPopups.ShowNewChapterUnlocked(next.CampaignConfig->Chapters[next.CampaignLevelId.ChapterIndex]);
  HideWholeDebugMenu();
}

TutorialDebugMenu::TutorialDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _payloadComposer(context.Require<Composer::GameplayPayloadComposer>()),
      _saveFileService(context.Require<SaveFileService>()),
      _stateHandler(stateHandler) {}

void TutorialDebugMenu::ShowContent(IImGuiControls& controls) {
  GameProgressData& progress = _saveFileService.SaveData().GameProgress;
  ShowFlag(controls, "Joystick pointer shown", progress.TutorialJoystickPointerShown);
  ShowFlag(controls, "Ability button pointer shown", progress.TutorialAbilityPointerShown);
  // The flag and the launch are independent: a tutorial can be started whether or not it is marked
  // as passed, and starting it here does not change the mark.
  if (ShowTutorial(controls, "Robot assembly tutorial", progress.RobotAssemblyTutorialPassed)) {
    _stateHandler.MoveToTutorialRobotAssembly();
    HideWholeDebugMenu();
  }
  if (ShowTutorial(controls, "Human breach tutorial", progress.FirstBattleTutorialPassed)) {
    _stateHandler.MoveToCoreGameplay(_payloadComposer.TutorialMissionPayload());
    HideWholeDebugMenu();
  }
}

// This runs on each draw, so the commit depends on the checkbox reporting a change. Without that
// test, a commit would be started on each frame. `flag` refers to the save data itself, so the new
// value is in place by then.
void TutorialDebugMenu::ShowFlag(IImGuiControls& controls, std::string_view title, bool& flag) {
  if (Widgets::CheckBox(controls, title, &flag)) _saveFileService.Commit().Forget();
}

bool TutorialDebugMenu::ShowTutorial(IImGuiControls& controls, std::string_view name, bool& isPassed) {
  controls.Separator();
  controls.Label(name);
  ShowFlag(controls, "Tutorial passed", isPassed);
  return controls.Button("Launch now");
}

CampaignProgressDebugMenu::CampaignProgressDebugMenu(AbstractContext& context, std::string campaignTitle,
                                                     const Missions::CampaignConfig& campaign, Record record)
    : _saveFileService(context.Require<SaveFileService>()),
      _campaignTitle(std::move(campaignTitle)),
      _campaign(campaign),
      _campaignProgressData(record),
      _campaignChapterNames(ChapterTitles(campaign)) {}

void CampaignProgressDebugMenu::ShowContent(IImGuiControls& controls) {
  // The record is found anew on each draw, through the current save data, so the menu holds no
  // address that could go stale.
  Missions::CampaignProgressData& progress = _saveFileService.SaveData().GameProgress.*_campaignProgressData;
  Widgets::Title(controls, _campaignTitle);
  // Unticking the box clears the progress, so that a mode never played has none. Ticking it leaves
  // both counts alone.
  if (Widgets::CheckBox(controls, "Played this mode", &progress.WasPlayed) && !progress.WasPlayed) {
    progress.ChaptersComplete = 0;
    progress.MissionsComplete = 0;
  }
  // Progress past the end shows as the nearest chapter, and stays as it is until a chapter is chosen.
  const int shownChapter = std::clamp(progress.ChaptersComplete, 0, _campaign.LastChapterIndex());
  controls.Label("Current chapter:");
  // Compared with the chapter shown, not the stored one. With five chapters and 7 stored, the
  // dropdown shows index 4; if it stays there, the 7 is kept, and choosing index 2 stores 2.
  // Missions restart at 0, since the old count belonged to another chapter.
  if (const int chosen = controls.Dropdown(*this, _campaignChapterNames, shownChapter); chosen != shownChapter) {
    progress.ChaptersComplete = chosen;
    progress.MissionsComplete = 0;
  }
  // In the draw where a chapter is chosen, the upper limit is still that of the chapter shown
  // before. The count has just been set to 0, which fits both, and the next draw uses the new
  // chapter's limit.
  LabelledSlider(controls, "Missions complete:", &progress.MissionsComplete, 0,
                 _campaign.Chapters[shownChapter]->MissionCount());
}

}  // namespace Feature::Debug
