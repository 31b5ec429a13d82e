/*
 * Declares a base page that holds the inventory config and the way to the rewards screen, and two
 * pages on top of it that differ in where their content comes from. One makes it up on demand, the
 * other keeps a chapter's resolved rewards between frames.
 */
#pragma once

#include "campaign/rewards/RewardsService.h"
#include "debug/gamemenus/Choices.h"

namespace Feature::Debug {

/// A page that opens the rewards screen. What it shows there is never granted.
class RewardsPreviewDebugMenu : public DebugSubmenu {
 protected:
  RewardsPreviewDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  void ShowRewardsScreen(Inventory::InventoryContent content);

  const Inventory::InventoryConfigService& _inventoryConfig;

 private:
  // Private, so the derived pages reach the screen only through ShowRewardsScreen.
  IRootStateHandler& _stateHandler;
};

class RewardsDebugMenu final : public RewardsPreviewDebugMenu {
 public:
  RewardsDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  std::string GetMenuTitle() const override { return "Rewards"; }
  void ShowContent(IImGuiControls& controls) override;

  /// Something of every kind that is configured.
  Inventory::InventoryContent CreateBunchOfRewards() const;

 private:
  void AddRandomItem(Inventory::InventoryContent& content, bool isAiModule) const;

  const std::span<const Inventory::InventoryItemRarity> _rarities =
      Engine::EnumValues<Inventory::InventoryItemRarity>();
};

/// What all the missions of one chapter give together.
class RewardsCampaignDebugMenu final : public RewardsPreviewDebugMenu {
 public:
  RewardsCampaignDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler, std::string campaignName,
                           const Missions::CampaignConfig& campaignConfig);

  std::string GetMenuTitle() const override { return _campaignName; }
  void ShowContent(IImGuiControls& controls) override;
  // The chosen chapter is not reset, so reopening the page resolves the same one afresh.
  void OnShown() override { ResolveRewards(_chapterIndex, _campaignRewards); }

  // Replaces what `content` held. `chapterIndex` counts from zero.
  void ResolveRewards(int chapterIndex, Inventory::InventoryContent& content);

 private:
  void ShowPreview(IImGuiControls& controls) const;

  Rewards::RewardsService& _rewardsService;
  std::vector<std::string> _chapterNames;
  int _chapterIndex = 0;
  Inventory::InventoryContent _campaignRewards;
  std::string _campaignName;
  // Declared last and so bound last: initialisers of the members above must read the constructor's
  // parameter, as the one of `_chapterNames` does.
  const Missions::CampaignConfig& _campaignConfig;
};

}  // namespace Feature::Debug
