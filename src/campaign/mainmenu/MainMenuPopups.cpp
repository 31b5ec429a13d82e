/*
 * Registers the menu's popups, prewarms them and decides when a newly reached chapter deserves
 * one. That decision compares the next mission's chapter with an index kept in the save, so a
 * presentation is remembered across sessions.
 */
#include "campaign/mainmenu/MainMenuPopups.h"

#include "campaign/mainmenu/NewChapterPopup.h"
#include "campaign/mainmenu/SettingsPopup.h"
#include "campaign/missions/MissionsManager.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::MainMenu {

using MenuCommon::PopupFactoryOf;

MainMenuPopups::MainMenuPopups(AbstractContext& context, IAssetProvider& assetProvider)
    : _context(context),
      _assetProvider(assetProvider),
      _saveFileService(context.Require<SaveFile::SaveFileService>()),
      _missionsManager(context.Require<Missions::MissionsManager>()) {}

void MainMenuPopups::RegisterPopups() {
  using enum MainMenuPopupTriggers;
  // Each factory also gets this manager, which lets a popup hide itself and ask for another one.
  RegisterPopup<SettingsPopup>(Settings, PopupFactoryOf<SettingsPopup>(_context, _assetProvider, *this));
  RegisterPopup<AiManifestoPopup>(AiManifesto, PopupFactoryOf<AiManifestoPopup>(_context, _assetProvider, *this));
  RegisterPopup<NewChapterPopup>(NewChapterUnlocked, PopupFactoryOf<NewChapterPopup>(_context, _assetProvider, *this));
}

void MainMenuPopups::Prewarm(Engine::CancellationToken token) {
  SettingsPopup::Prewarm(_assetProvider, token);
  AiManifestoPopup::Prewarm(_assetProvider, token);
  NewChapterPopup::Prewarm(_assetProvider, token);
}

bool MainMenuPopups::TryToShowNewChapterUnlocked() {
  const Missions::ChosenMissionInfo next = _missionsManager.ChooseNextMainCampaignMission();
  const int chapter = next.CampaignLevelId.ChapterIndex;
  // A reference into the save data, so the assignment further down changes the save itself.
  int& shownIndex = _saveFileService.SaveData().GameProgress.MainCampaign.NewChapterPopupShownIndex;
  // Index 0 is the first chapter and is never presented. With 1 stored and chapter 2 next, the
  // popup shows and 2 is stored; the next call finds 2 >= 2 and returns false.
  if (chapter <= 0 || shownIndex >= chapter) return false;

  ShowNewChapterUnlocked(next.CampaignConfig->Chapters[chapter]);
  shownIndex = chapter;
  // Must follow the assignment, or the old index would be written. The menu does not wait for the
  // write.
  _saveFileService.Commit().Forget();
  return true;
}

void MainMenuPopups::ShowNewChapterUnlocked(std::shared_ptr<const Missions::CampaignChapterConfig> chapterConfig) {
  ShowPopup(MainMenuPopupTriggers::NewChapterUnlocked,
            std::make_shared<NewChapterPopupPayload>(NewChapterPopupPayload{std::move(chapterConfig)}));
}

}  // namespace Feature::MainMenu
