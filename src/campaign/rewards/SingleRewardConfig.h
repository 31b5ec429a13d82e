#pragma once

#include <array>
#include <memory>

#include "workshop/inventory/InventoryContent.h"

namespace Feature::Rewards {

enum class RewardType {
  Money = 0,
  IntelligencePoints = 1,
  BlueprintsRandom = 100,
  BlueprintsRandomHuman = 101,
  BlueprintsRandomRobot = 102,
  BlueprintsSpecific = 103,
  ItemRandom = 200,
  ItemRandomHuman = 201,
  ItemRandomRobot = 202,
  ItemSpecific = 203,
  AiModuleRandom = 250,
  AiModuleSpecific = 251,
};

constexpr auto DeclaredValues(RewardType) {
  using enum RewardType;
  return std::array{Money,
                    IntelligencePoints,
                    BlueprintsRandom,
                    BlueprintsRandomHuman,
                    BlueprintsRandomRobot,
                    BlueprintsSpecific,
                    ItemRandom,
                    ItemRandomHuman,
                    ItemRandomRobot,
                    ItemSpecific,
                    AiModuleRandom,
                    AiModuleSpecific};
}

/// Where the money on the rewards screen came from.
enum class RewardOriginReason { MissionDefeatedEnemies = 0, MissionCompleted = 1 };

/// One line of a designer's list of rewards.
struct SingleRewardConfig {
  void Describe(Engine::Fields& fields);

  // Which of the fields below the type uses.
  bool IsSpecificItemReward() const { return Type == RewardType::ItemSpecific || Type == RewardType::AiModuleSpecific; }
  bool HasRarity() const {
    return IsSpecificItemReward() || Type == RewardType::ItemRandom || Type == RewardType::AiModuleRandom;
  }
  bool HasOwner() const { return Type == RewardType::BlueprintsSpecific; }
  bool HasCategory() const { return HasOwner(); }

  RewardType Type = RewardType::Money;
  /// From `Amount` to `AmountMax`.
  bool IsRandomAmount = false;
  float Amount = 0;
  float AmountMax = 0;
  std::shared_ptr<Inventory::InventoryItemConfig> Item;
  Inventory::InventoryItemRarity Rarity = Inventory::InventoryItemRarity::Common;
  Inventory::InventoryItemOwner Owner = Inventory::InventoryItemOwner::Human;
  Inventory::InventoryItemCategory Category = Inventory::InventoryItemCategory::Costume;
};

namespace RewardContentExtensions {

/// Rolls the amount and scales it. Halves round to the even neighbour.
int ResolveAmount(const SingleRewardConfig& config, float multiplier);
bool IsEmpty(const Inventory::InventoryContent& content);
void Clear(Inventory::InventoryContent& content);
void Add(Inventory::InventoryContent& content, Inventory::InventoryContent otherContent);
/// Keeps one entry for each type of item. An amount of 0 or less adds nothing.
void AddBlueprints(Inventory::InventoryContent& content, Inventory::InventoryContentBlueprints otherBlueprints);

}  // namespace RewardContentExtensions

}  // namespace Feature::Rewards
