/*
 * Reads a reward line from its asset fields, turns its amount into a whole number and merges
 * reward contents. Add joins two contents, appending items as they are but sending blueprints
 * through AddBlueprints, so that they stay merged by item type. Sums of money, points and
 * blueprints saturate instead of overflowing.
 */
#include "campaign/rewards/SingleRewardConfig.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"

namespace Feature::Rewards {

using Engine::Math::SaturatingAdd;
using Inventory::InventoryContent;
using Inventory::InventoryContentBlueprints;

void SingleRewardConfig::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("IsRandomAmount", IsRandomAmount);
  fields("Amount", Amount);
  fields("AmountMax", AmountMax);
  fields("Item", Item);
  fields("Rarity", Rarity);
  fields("Owner", Owner);
  fields("Category", Category);
  // Comes after Type and Item have been read, since the check looks at both.
  fields.Check(Item || !IsSpecificItemReward(), "a specific reward must name its Item");
}

namespace RewardContentExtensions {

int ResolveAmount(const SingleRewardConfig& config, float multiplier) {
  // A range whose AmountMax does not exceed Amount counts as fixed. A roll of 15 with a multiplier
  // of 1.5 gives 22.5, which becomes 22.
  const bool isRolled = config.IsRandomAmount && config.Amount < config.AmountMax;
  const float amount = isRolled ? Engine::Random::Range(config.Amount, config.AmountMax) : config.Amount;
  return Engine::Math::RoundToInt(amount * multiplier);
}

bool IsEmpty(const InventoryContent& content) {
  return content.Money <= 0 && content.IntelligencePoints <= 0 && content.Items.empty() && content.Blueprints.empty();
}

void Clear(InventoryContent& content) { content = {}; }

// The other content comes by value, so a content can be added to itself without its vectors
// growing while they are read.
void Add(InventoryContent& content, InventoryContent otherContent) {
  content.Money = SaturatingAdd(content.Money, otherContent.Money);
  content.IntelligencePoints = SaturatingAdd(content.IntelligencePoints, otherContent.IntelligencePoints);
  content.Items.insert(content.Items.end(), otherContent.Items.begin(), otherContent.Items.end());
  for (const InventoryContentBlueprints& blueprints : otherContent.Blueprints) AddBlueprints(content, blueprints);
}

void AddBlueprints(InventoryContent& content, InventoryContentBlueprints otherBlueprints) {
  if (otherBlueprints.Value <= 0) return;
  const auto held = std::ranges::find(content.Blueprints, otherBlueprints.Type(), &InventoryContentBlueprints::Type);
  if (held == content.Blueprints.end()) {
    content.Blueprints.push_back(otherBlueprints);
  } else {
    held->Value = SaturatingAdd(held->Value, otherBlueprints.Value);
  }
}

}  // namespace RewardContentExtensions

}  // namespace Feature::Rewards
