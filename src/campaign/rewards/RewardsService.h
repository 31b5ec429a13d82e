#pragma once

#include <memory>
#include <span>
#include <vector>

#include "campaign/rewards/SingleRewardConfig.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Rewards {

/// Turns the designers' lists of rewards into what the player gets: rolls the amounts, picks the random items and
/// applies the skill tree's multipliers. Granting the result is up to the caller.
class RewardsService {
 public:
  /// True for the types that a random pick must leave out.
  using NegativeFilter = bool (*)(Inventory::InventoryItemType);

  explicit RewardsService(AbstractContext& context);

  // Each adds to the content, and its random picks avoid what the content already holds.
  void Resolve(std::span<const SingleRewardConfig> rewardConfigs, Inventory::InventoryContent& additiveRewardContent,
               float rewardMultiplier);
  void Resolve(std::span<const SingleRewardConfig> rewardConfigs, int currentCampaignChapter,
               Inventory::InventoryContent& content, float rewardMultiplier);
  void Resolve(const SingleRewardConfig& rewardConfig, int currentCampaignChapter, Inventory::InventoryContent& content,
               float rewardMultiplier);

  /// Of the main campaign, counted from 1.
  int GetCurrentCampaignChapter() const;

  static NegativeFilter CreateBlueprintsNegativeFilter(RewardType rewardType);
  static NegativeFilter CreateItemNegativeFilter(RewardType rewardType);
  /// With no candidate left, the human's costume.
  Inventory::InventoryContentBlueprints SelectRandomBlueprint(
      NegativeFilter filter, std::span<const Inventory::InventoryContentBlueprints> alreadySelectedBlueprints);
  /// With no candidate left, any item of the catalogue; null when that is empty.
  std::shared_ptr<Inventory::InventoryItemConfig> SelectRandomItem(
      NegativeFilter filter, std::span<const Inventory::InventoryContentItem> alreadySelectedItems,
      int currentCampaignChapter);

  void ScaleBlueprintsAmount(Inventory::InventoryContentBlueprints& blueprints);
  float GetBlueprintsAmountScaleMultiplier(Inventory::InventoryItemCategory category);

 private:
  void ResolveBlueprints(const SingleRewardConfig& reward, Inventory::InventoryContent& content, float multiplier);
  void ResolveItems(const SingleRewardConfig& reward, int chapter, Inventory::InventoryContent& content,
                    float multiplier);

  const Inventory::InventoryService& _inventoryService;
  const Inventory::InventoryConfigService& _inventoryConfig;
  SaveFile::SaveFileService& _saveFile;
  std::vector<std::shared_ptr<Inventory::InventoryItemConfig>> _itemsBuffer;
  std::vector<Inventory::InventoryContentBlueprints> _blueprintsBuffer;
  Inventory::AggregatedRobotSkillTreeEffects _aggregatedEffects;
};

}  // namespace Feature::Rewards
