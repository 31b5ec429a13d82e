/*
 * Presents a newly unlocked chapter with its title, description, picture and rewards. OnEnter
 * keeps the payload and loads the popup and then the sprite; Run shows the popup and hands all of
 * it to the view.
 */
#include "campaign/mainmenu/NewChapterPopup.h"

#include "campaign/missions/MissionsManager.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Feature::MainMenu {

using namespace Engine;

void NewChapterPopupView::Describe(Fields& fields) {
  fields("_chapterTitle", _chapterTitle).Required();
  fields("_chapterDescription", _chapterDescription).Required();
  fields("_chapterImage", _chapterImage).Required();
  fields("_rewardsOverview", _rewardsOverview).Required();
}

void NewChapterPopupView::Init(AbstractContext& context, const Missions::CampaignChapterConfig& chapterConfig,
                               std::shared_ptr<Sprite> chapterImage) {
  _chapterTitle->SetText(chapterConfig.Title);
  _chapterDescription->SetText(chapterConfig.Description);
  _chapterImage->SetSprite(std::move(chapterImage));
  // The rewards are derived from the same chapter config through a static function, so no missions
  // manager is needed.
  _rewardsOverview->Init(context.Require<Inventory::InventoryConfigService>(),
                         Missions::MissionsManager::GetCampaignChapterRewardsOverview(chapterConfig));
}

Task<> NewChapterPopup::OnEnter(std::shared_ptr<NewChapterPopupPayload> payload, CancellationToken token) {
  // Run takes no arguments, so the payload is kept for it. The payload and its chapter config must
  // not be null, as both are dereferenced unchecked.
  _payload = std::move(payload);
  co_await LoadPopup(NewChapterPopupScreenKey, token);
  _chapterImage =
      co_await _assetProvider.LoadAsset<Sprite>(_payload->ChapterConfig->NewChapterUnlockedSprite.Key(), token);
}

void NewChapterPopup::Run() {
  ShowPopup();
  _popup->GetComponent<NewChapterPopupView>()->Init(_context, *_payload->ChapterConfig, _chapterImage);
}

}  // namespace Feature::MainMenu
