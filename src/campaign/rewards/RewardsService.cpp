/*
 * Turns reward configs into concrete contents: money, intelligence points, blueprints and items.
 * Resolve goes through the configs in order and adds to one InventoryContent, which also serves as
 * the record of what has been picked, so that later random draws can leave it out. A random draw
 * collects its candidates in a member buffer, using a filter that says what to exclude. Blueprint
 * amounts are scaled by the robot's skill tree before they are added.
 */
#include "campaign/rewards/RewardsService.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Rewards {

using Engine::Math::SaturatingAdd;
using RewardContentExtensions::ResolveAmount;
using namespace Inventory;

namespace {

// Needs a non-empty vector; both callers deal with the empty case first. The result refers into
// the vector, and the callers return a copy of it.
template <typename T>
const T& PickFrom(const std::vector<T>& candidates) {
  return candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

bool IsModule(InventoryItemType type) { return type.Category == InventoryItemCategory::AIModule; }
bool IsForHuman(InventoryItemType type) { return type.Owner == InventoryItemOwner::Human; }
bool IsForRobot(InventoryItemType type) { return type.Owner == InventoryItemOwner::Robot; }

}  // namespace

RewardsService::RewardsService(AbstractContext& context)
    : _inventoryService(context.Require<InventoryService>()),
      _inventoryConfig(context.Require<InventoryConfigService>()),
      _saveFile(context.Require<SaveFile::SaveFileService>()) {}

// Takes the chapter from the save file, whereas the overload below gets it from its caller.
void RewardsService::Resolve(std::span<const SingleRewardConfig> rewardConfigs, InventoryContent& additiveRewardContent,
                             float rewardMultiplier) {
  Resolve(rewardConfigs, GetCurrentCampaignChapter(), additiveRewardContent, rewardMultiplier);
}

void RewardsService::Resolve(std::span<const SingleRewardConfig> rewardConfigs, int currentCampaignChapter,
                             InventoryContent& content, float rewardMultiplier) {
  // Order matters: a random item avoids one granted by an earlier config, but a specific item that
  // comes later is added even if it repeats the draw.
  for (const SingleRewardConfig& reward : rewardConfigs)
    Resolve(reward, currentCampaignChapter, content, rewardMultiplier);
}

void RewardsService::Resolve(const SingleRewardConfig& rewardConfig, int currentCampaignChapter,
                             InventoryContent& content, float rewardMultiplier) {
  switch (rewardConfig.Type) {
    using enum RewardType;
    case Money:
      // Saturating, so a sum that is too large stops at the limit and does not wrap round.
      content.Money = SaturatingAdd(content.Money, ResolveAmount(rewardConfig, rewardMultiplier));
      return;
    case IntelligencePoints:
      content.IntelligencePoints =
          SaturatingAdd(content.IntelligencePoints, ResolveAmount(rewardConfig, rewardMultiplier));
      return;
    case BlueprintsRandom:
    case BlueprintsRandomHuman:
    case BlueprintsRandomRobot:
    case BlueprintsSpecific:
      return ResolveBlueprints(rewardConfig, content, rewardMultiplier);
    case ItemRandom:
    case ItemRandomHuman:
    case ItemRandomRobot:
    case ItemSpecific:
    case AiModuleRandom:
    case AiModuleSpecific:
      return ResolveItems(rewardConfig, currentCampaignChapter, content, rewardMultiplier);
  }
  throw Engine::ArgumentOutOfRangeError("rewardConfig");
}

void RewardsService::ResolveBlueprints(const SingleRewardConfig& reward, InventoryContent& content, float multiplier) {
  InventoryContentBlueprints blueprints =
      reward.HasCategory() ? InventoryContentBlueprints{reward.Category, reward.Owner}
                           : SelectRandomBlueprint(CreateBlueprintsNegativeFilter(reward.Type), content.Blueprints);
  // Scaling multiplies Value, so the amount has to be in place first.
  blueprints.Value = ResolveAmount(reward, multiplier);
  ScaleBlueprintsAmount(blueprints);
  RewardContentExtensions::AddBlueprints(content, blueprints);
}

void RewardsService::ResolveItems(const SingleRewardConfig& reward, int chapter, InventoryContent& content,
                                  float multiplier) {
  // An amount of 0 still gives one item. With 3, a specific item is added three times, while each
  // random draw sees the items already added.
  const int count = std::max(ResolveAmount(reward, multiplier), 1);
  for (int i = 0; i < count; ++i) {
    auto item = reward.IsSpecificItemReward()
                    ? reward.Item
                    : SelectRandomItem(CreateItemNegativeFilter(reward.Type), content.Items, chapter);
    // SelectRandomItem returns null for an empty catalogue, and nothing is added then. The rarity
    // comes from the reward, not from the item.
    if (item) content.Items.push_back({std::move(item), reward.Rarity});
  }
}

int RewardsService::GetCurrentCampaignChapter() const {
  // Chapters count from one: 0 complete gives chapter 1, and 2 complete give chapter 3. The outer
  // max lifts a negative stored count to 1.
  return std::max(SaturatingAdd(_saveFile.SaveData().GameProgress.MainCampaign.ChaptersComplete, 1), 1);
}

// The filter returns true for what must be left out, which is why the reward for humans yields
// IsForRobot.
RewardsService::NegativeFilter RewardsService::CreateBlueprintsNegativeFilter(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::BlueprintsRandom:
      return [](InventoryItemType) { return false; };
    case RewardType::BlueprintsRandomHuman:
      return IsForRobot;
    case RewardType::BlueprintsRandomRobot:
      return IsForHuman;
    default:
      throw Engine::ArgumentOutOfRangeError("rewardType");
  }
}

// Each ItemRandom kind leaves modules out, and AiModuleRandom leaves out everything else.
RewardsService::NegativeFilter RewardsService::CreateItemNegativeFilter(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::ItemRandom:
      return IsModule;
    case RewardType::ItemRandomHuman:
      return [](InventoryItemType type) { return !IsForHuman(type) || IsModule(type); };
    case RewardType::ItemRandomRobot:
      return [](InventoryItemType type) { return !IsForRobot(type) || IsModule(type); };
    case RewardType::AiModuleRandom:
      return [](InventoryItemType type) { return !IsModule(type); };
    default:
      throw Engine::ArgumentOutOfRangeError("rewardType");
  }
}

InventoryContentBlueprints RewardsService::SelectRandomBlueprint(
    NegativeFilter filter, std::span<const InventoryContentBlueprints> alreadySelectedBlueprints) {
  // The buffer survives between calls, so candidates of the last draw must go or they could be
  // drawn again.
  _blueprintsBuffer.clear();
  for (const InventoryItemType type : _inventoryConfig.GetValidBlueprintTypes()) {
    const bool isTaken = std::ranges::count(alreadySelectedBlueprints, type, &InventoryContentBlueprints::Type) > 0;
    if (!isTaken && !filter(type)) _blueprintsBuffer.push_back({type.Category, type.Owner});
  }
  // With no candidate left, human costume blueprints are the fixed fallback, whatever the filter
  // says.
  if (_blueprintsBuffer.empty()) return {InventoryItemCategory::Costume, InventoryItemOwner::Human};
  return PickFrom(_blueprintsBuffer);
}

std::shared_ptr<InventoryItemConfig> RewardsService::SelectRandomItem(
    NegativeFilter filter, std::span<const InventoryContentItem> alreadySelectedItems, int currentCampaignChapter) {
  const auto& catalogue = _inventoryConfig.Config().Items;
  if (catalogue.empty()) return nullptr;

  _itemsBuffer.clear();
  for (const auto& item : catalogue) {
    const InventoryItemData& data = item->InventoryItemData;
    // Compares pointers, so only the same config object counts as taken.
    const bool isTaken = std::ranges::count(alreadySelectedItems, item, &InventoryContentItem::Item) > 0;
    // An item that requires chapter 3 enters the draw from chapter 3 on.
    if (!isTaken && !filter(data.Type()) && data.RequiredCampaignChapter <= currentCampaignChapter)
      _itemsBuffer.push_back(item);
  }
  // If no item qualifies, the draw is from the whole catalogue, without regard to filter, chapter
  // or earlier picks.
  return PickFrom(_itemsBuffer.empty() ? catalogue : _itemsBuffer);
}

void RewardsService::ScaleBlueprintsAmount(InventoryContentBlueprints& blueprints) {
  const float multiplier = GetBlueprintsAmountScaleMultiplier(blueprints.Category);
  // The product is rounded back to a whole number: 10 with a multiplier of 1.2 becomes 12.
  blueprints.Value = Engine::Math::RoundToInt(static_cast<float>(blueprints.Value) * multiplier);
}

float RewardsService::GetBlueprintsAmountScaleMultiplier(InventoryItemCategory category) {
  // Requested at each call and not just once, so the multiplier does not rest on effects read for
  // an earlier reward.
  _inventoryService.AggregateRobotSkillTreeEffects(_aggregatedEffects);
  switch (category) {
    case InventoryItemCategory::Costume:
      return _aggregatedEffects.GetValue(RobotSkillType::BodyBlueprintsMultiplier);
    case InventoryItemCategory::RangedWeapon:
      return _aggregatedEffects.GetValue(RobotSkillType::RangedWeaponBlueprintsMultiplier);
    case InventoryItemCategory::MeleeWeapon:
      return _aggregatedEffects.GetValue(RobotSkillType::MeleeWeaponsBlueprintsMultiplier);
    case InventoryItemCategory::Bracelet:
      return _aggregatedEffects.GetValue(RobotSkillType::BraceletBlueprintsMultiplier);
    case InventoryItemCategory::AIModule:
      // No skill scales module blueprints, so their amount stays as it is.
      return 1;
  }
  throw Engine::ArgumentOutOfRangeError("category");
}

}  // namespace Feature::Rewards
