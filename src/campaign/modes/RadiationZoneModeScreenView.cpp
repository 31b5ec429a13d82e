/*
 * Fills the tower screen with the next floor, its rewards and its progress, and presents a new
 * location once. Init stores the delegate and the services, so it comes before UpdateVisualState
 * and TryToShowNewChapterUnlocked. The latter keeps the index of the last presented location in
 * the save data, which is how it knows what has been seen.
 */
#include "campaign/modes/RadiationZoneModeScreenView.h"

#include "campaign/missions/MissionsManager.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "framework/registry/AbstractContext.h"
#include "framework/utilities/AnimationExtensions.h"
#include "framework/utilities/TransformExtensions.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Modes {

using namespace Engine;
using namespace Common::UtilitiesExtensions;
using Missions::ChosenMissionInfo;

void RadiationZoneNewChapter::Describe(Fields& fields) {
  fields("_animation", _animation).Required();
  fields("_animationClip", _animationClip).Required();
  // The reference may be empty here, so it is tested before it is asked about the clip.
  if (_animation) _animation->CheckPlays(fields, _animationClip);
  fields("_visualsRoot", _visualsRoot).Required();
  fields("_chapterTitle", _chapterTitle).Required();
}

void RadiationZoneNewChapter::Show(const ChosenMissionInfo& nextMission) {
  // The index counts from zero and the heading from one, so ChapterIndex 1 is shown as number 2.
  // The caller does not wait for the presentation to end.
  ShowAsync(nextMission.CampaignLevelId.ChapterIndex + 1, nextMission.CampaignChapterConfig->Title).Forget();
}

// Takes the title by value, so the coroutine has its own copy and does not depend on how long the
// caller's mission lives.
Task<> RadiationZoneNewChapter::ShowAsync(int chapterNumber, std::string chapterTitle) {
  _visualsRoot->SetActive(true);
  AnimationExtensions::SetAndAutoPlay(*_animation, _animationClip);
  _chapterTitle->SetText(Format("{0}. {1}", chapterNumber, chapterTitle));
  // Waits for the length of the clip, so the visuals stay up for one play of it.
  co_await Delay(_animationClip->Length());
  _visualsRoot->SetActive(false);
}

void RadiationZoneModeScreenView::Describe(Fields& fields) {
  fields("_backButton", _backButton).Required();
  fields("_playButton", _playButton).Required();
  fields("_ascensionAnimation", _ascensionAnimation).Required();
  fields("_robotPreview", _robotPreview).Required();
  fields("_newChapterAnimation", _newChapterAnimation).Required();
  fields("_chapterTitle", _chapterTitle).Required();
  fields("_floorNumberText", _floorNumberText).Required();
  fields("_progressText", _progressText).Required();
  fields("_rewardsOverview", _rewardsOverview).Required();
  fields("_backgroundImage", _backgroundImage).Required();
  fields("_progressBarContainer", _progressBarContainer).Required();
  fields("_slider", _slider).Required();
  fields("_ticksContainerBackground", _ticksContainerBackground).Required();
  fields("_ticksContainerForeground", _ticksContainerForeground).Required();
  fields("_tickBackgroundTemplate", _tickBackgroundTemplate).Required();
  fields("_tickForegroundTemplate", _tickForegroundTemplate).Required();
}

void RadiationZoneModeScreenView::OnCreate() {
  // The delegate is tested at each click, because the subscription does not depend on Init having
  // run; a click before that is dropped.
  _backButton->OnClick.Subscribe(this, [this] {
    if (_delegate) _delegate->OnBackPressed();
  });
  _playButton->OnClick.Subscribe(this, [this] {
    if (_delegate) _delegate->OnPlayPressed();
  });
}

void RadiationZoneModeScreenView::Init(AbstractContext& context, IDelegate& delegate) {
  _delegate = &delegate;
  _missionsManager = &context.Require<Missions::MissionsManager>();
  _inventoryConfig = &context.Require<Inventory::InventoryConfigService>();
  _saveFileService = &context.Require<SaveFile::SaveFileService>();
}

void RadiationZoneModeScreenView::ShowRobot(AbstractContext& context, IAssetProvider& assetProvider) {
  _robotPreview->Init(context, assetProvider);
  _robotPreview->ShowEquippedItems(Inventory::InventoryItemOwner::Robot).Forget();
}

void RadiationZoneModeScreenView::UpdateVisualState(const ChosenMissionInfo& nextMission,
                                                    std::shared_ptr<Sprite> backgroundSprite) {
  const Missions::CampaignChapterConfig& location = *nextMission.CampaignChapterConfig;
  const int floor = nextMission.CampaignLevelId.MissionIndex + 1;
  const int floors = location.MissionCount();

  _chapterTitle->SetText(Format("{0}. {1}", nextMission.CampaignLevelId.ChapterIndex + 1, location.Title));
  _floorNumberText->SetText(Format("Floor {0}", floor));
  _progressText->SetText(Format("{0} / {1}", floor, floors));
  // The cast avoids an integer division: floor 3 of 10 gives 0.3, while 3 / 10 in int would be 0.
  // The floor to fight next counts as reached, so the last one fills the slider.
  _slider->SetValue(static_cast<float>(floor) / floors);
  _backgroundImage->SetSprite(std::move(backgroundSprite));
  _rewardsOverview->Init(*_inventoryConfig,
                         _missionsManager->GetCampaignMissionRewardsOverview(*nextMission.CampaignMissionConfig));

  // The last chapter shows no bar, and its ticks are then left as they were.
  const bool showsBar = !nextMission.IsLastChapterInCampaign();
  _progressBarContainer->SetActive(showsBar);
  if (showsBar) RebuildTicks(floor, floors);
}

void RadiationZoneModeScreenView::RebuildTicks(int floor, int floors) const {
  const auto fill = [floors](RectTransform& container, const Template<RectTransform>& tickTemplate, int count) {
    // Old ticks go first, since a second update would otherwise add to them.
    TransformExtensions::DestroyChildren(container);
    for (int i = 1; i <= count; ++i) {
      const Ref<RectTransform> tick = Instantiate(tickTemplate, container);
      // Each tick's upper anchor lies at its share of the height, and x is kept. With 4 floors the
      // background ticks get 0.25, 0.5, 0.75 and 1; at floor 3 the foreground gets the first
      // three.
      tick->SetAnchorMax({tick->AnchorMax().x, static_cast<float>(i) / floors});
    }
  };
  fill(*_ticksContainerBackground, _tickBackgroundTemplate, floors);
  fill(*_ticksContainerForeground, _tickForegroundTemplate, floor);
}

bool RadiationZoneModeScreenView::TryToShowNewChapterUnlocked(const ChosenMissionInfo& nextMission) {
  const int location = nextMission.CampaignLevelId.ChapterIndex;
  // A reference into the save data, so the assignment below changes the data itself and has to
  // come before Commit.
  int& shownIndex = _saveFileService->SaveData().GameProgress.RadiationZone.NewChapterPopupShownIndex;
  // The first location is never presented. With location 2 and a stored 1, the presentation runs
  // and 2 is stored, so the next visit finds 2 >= 2 and returns false.
  if (location <= 0 || shownIndex >= location) return false;

  _newChapterAnimation->Show(nextMission);
  shownIndex = location;
  _saveFileService->Commit().Forget();
  return true;
}

}  // namespace Feature::Modes
