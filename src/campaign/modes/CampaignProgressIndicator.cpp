/*
 * Fills the campaign cards with the player's progress, one variant for the main campaign and one
 * for the tower. Init looks up the services and draws for the first time; later calls to
 * UpdateVisualState without arguments read the save data again and pass it, with the
 * configuration, to the variant's own overload. Both variants clamp the saved indices themselves,
 * so unusual progress still shows an existing chapter.
 */
#include "campaign/modes/CampaignProgressIndicator.h"

#include <algorithm>

#include "campaign/missions/MissionsManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "framework/registry/AbstractContext.h"
#include "framework/utilities/TransformExtensions.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Modes {

using namespace Engine;

void CampaignProgressIndicator::Init(AbstractContext& context, const IAssetProvider& assetProvider) {
  // Kept as a pointer, so the provider must outlive the indicator.
  _assetProvider = &assetProvider;
  _saveFileService = &context.Require<SaveFile::SaveFileService>();
  _missionsManager = &context.Require<Missions::MissionsManager>();
  UpdateVisualState();
}

void CampaignProgressIndicator::UpdateVisualState() {
  // Init sets _missionsManager last, so this one check covers the other two pointers as well.
  if (!_missionsManager) return;
  UpdateVisualState({_saveFileService->SaveData().GameProgress, _missionsManager->Config(), *_assetProvider});
}

void CampaignProgressIndicatorMain::Describe(Fields& fields) {
  fields("_chapterNumber", _chapterNumber).Required();
  fields("_chapterTitle", _chapterTitle).Required();
  fields("_slider", _slider).Required();
  fields("_progressText", _progressText).Required();
  fields("_progressBarContainer", _progressBarContainer).Required();
  fields("_chapterImage", _chapterImage).Required();
  fields("_newModeIndicator", _newModeIndicator).Required();
  fields("_sliderArea", _sliderArea).Required();
  fields("_ticksContainerBackground", _ticksContainerBackground).Required();
  fields("_ticksContainerForeground", _ticksContainerForeground).Required();
  fields("_tickBackgroundTemplate", _tickBackgroundTemplate).Required();
  fields("_tickForegroundTemplate", _tickForegroundTemplate).Required();
}

void CampaignProgressIndicatorMain::UpdateVisualState(const Sources& sources) {
  const Missions::CampaignProgressData& progress = sources.progress.MainCampaign;
  const Missions::CampaignConfig& campaign = *sources.config.MainCampaign;
  const int chapterIndex = std::clamp(progress.ChaptersComplete, 0, campaign.LastChapterIndex());
  const Missions::CampaignChapterConfig& chapter = *campaign.Chapters[chapterIndex];
  const int total = chapter.MissionCount();
  // Zero-based index of the mission to play. After the last win MissionsComplete equals total, and
  // the clamp keeps the text at "5 / 5" instead of "6 / 5".
  const int mission = std::clamp(progress.MissionsComplete, 0, total - 1);

  _chapterNumber->SetText(Format("CHAPTER {0}:", chapterIndex + 1));
  _chapterTitle->SetText(ToUpper(chapter.Title));
  _progressText->SetText(Format("{0} / {1}", mission + 1, total));
  // The bar counts the current mission as well: the second of five gives 2 / 5 = 0.4. Without the
  // cast the integer division would give 0 until the last mission.
  _slider->SetValue(static_cast<float>(mission + 1) / total);
  _newModeIndicator->SetActive(!progress.WasPlayed);

  // The last chapter has no bar, so its ticks need no rebuilding.
  const bool showsBar = chapterIndex < campaign.LastChapterIndex();
  _progressBarContainer->SetActive(showsBar);
  if (showsBar) RebuildTicks(mission, total);

  using Common::AssetProvider::API::AssetProviderExtensions::GetPreloadedAsset;
  // Takes a picture that is already loaded and does not wait for one. If it is missing, the card
  // keeps the image it had.
  if (const auto picture = GetPreloadedAsset<Sprite>(sources.assetProvider, chapter.ModeSelectionCardSprite.Key())) {
    _chapterImage->SetSprite(picture);
  }
}

void CampaignProgressIndicatorMain::RebuildTicks(int mission, int total) const {
  // An area 300 wide with 5 missions gives ticks of 60, placed at 0, 60, 120, 180 and 240. The
  // width is measured now, so a resized area needs another update.
  const float width = _sliderArea->Size().x / total;
  const auto fill = [width](RectTransform& container, const Template<RectTransform>& tickTemplate, int count) {
    // Old ticks go first, or they would pile up with each update.
    Common::UtilitiesExtensions::TransformExtensions::DestroyChildren(container);
    for (int i = 0; i < count; ++i) {
      const Ref<RectTransform> tick = Instantiate(tickTemplate, container);
      tick->SetAnchoredPosition({i * width, 0});
      // The width is replaced, while the height stays as the template has it.
      tick->SetSizeDelta({width, tick->SizeDelta().y});
    }
  };
  fill(*_ticksContainerBackground, _tickBackgroundTemplate, total);
  // One background tick per mission, but foreground ticks just for those already won: on the third
  // of five that makes 5 and 2.
  fill(*_ticksContainerForeground, _tickForegroundTemplate, mission);
}

void CampaignProgressIndicatorRadiationZone::Describe(Fields& fields) {
  fields("_chapterTitle", _chapterTitle).Required();
  fields("_progressText", _progressText).Required();
  fields("_newModeIndicator", _newModeIndicator).Required();
}

// The tower's card shows its progress as text alone, with no bar, ticks or picture to update.
void CampaignProgressIndicatorRadiationZone::UpdateVisualState(const Sources& sources) {
  const Missions::CampaignProgressData& progress = sources.progress.RadiationZone;
  const Missions::CampaignConfig& campaign = *sources.config.RadiationZoneCampaign;
  const int locationIndex = std::clamp(progress.ChaptersComplete, 0, campaign.LastChapterIndex());
  const Missions::CampaignChapterConfig& location = *campaign.Chapters[locationIndex];
  const int floors = location.MissionCount();

  _chapterTitle->SetText(ToUpper(location.Title));
  _progressText->SetText(Format("{0} / {1}", std::clamp(progress.MissionsComplete, 0, floors) + 1, floors));
  // The counter is hidden at the last location, while the title and the new mode mark are still
  // updated.
  _progressText->GetSceneObject().SetActive(locationIndex < campaign.LastChapterIndex());
  _newModeIndicator->SetActive(!progress.WasPlayed);
}

}  // namespace Feature::Modes
