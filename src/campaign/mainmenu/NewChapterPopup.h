/*
 * Declares the new chapter popup in three parts: a payload naming the chapter, a view that
 * displays it, and a state that loads and runs them. The state does the asynchronous work, so the
 * view receives a sprite already loaded.
 */
#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "workshop/menucommon/PopupState.h"
#include "workshop/widgets/InventoryRewardsOverviewUI.h"

namespace Feature::MainMenu {

// Shares ownership of the chapter config, which therefore stays valid while the popup loads and
// shows.
struct NewChapterPopupPayload {
  std::shared_ptr<const Missions::CampaignChapterConfig> ChapterConfig;
};

class NewChapterPopupView final : public Engine::Component {
 public:
  void Init(AbstractContext& context, const Missions::CampaignChapterConfig& chapterConfig,
            std::shared_ptr<Engine::Sprite> chapterImage);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Text> _chapterTitle;
  Engine::Ref<Engine::Text> _chapterDescription;
  Engine::Ref<Engine::Image> _chapterImage;
  Engine::Ref<Inventory::UI::InventoryRewardsOverviewUI> _rewardsOverview;
};

class NewChapterPopup final : public MenuCommon::PopupState<NewChapterPopupPayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<NewChapterPopupView>> NewChapterPopupScreenKey{"NewChapterPopup"};

  using PopupState::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, const Engine::CancellationToken& token) {
    PrewarmPopup(assetProvider, NewChapterPopupScreenKey, token);
  }

  Engine::Task<> OnEnter(std::shared_ptr<NewChapterPopupPayload> payload, Engine::CancellationToken token) override;
  void Run() override;

 private:
  std::shared_ptr<NewChapterPopupPayload> _payload;
  // Set at the end of OnEnter and copied into the view by Run, so the popup keeps its own share of
  // the sprite.
  std::shared_ptr<Engine::Sprite> _chapterImage;
};

}  // namespace Feature::MainMenu
