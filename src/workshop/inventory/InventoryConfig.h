#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "workshop/inventory/InventoryContent.h"
#include "workshop/inventory/RobotSkillsTreeConfig.h"

namespace Feature::Inventory {

/// The terms of one owner's power points.
struct InventoryPowerData {
  void Describe(Engine::Fields& fields);

  int Initial = 100;
  float ItemBase = 0;
  float ItemPerLevel = 25;
  /// A fraction, for each step of rarity.
  float ItemPercentsPerRarity = 0.1f;
};

struct InventoryCommonData {
  void Describe(Engine::Fields& fields);

  InventoryPowerData HumanPower;
  InventoryPowerData RobotPower;
};

struct InventoryCommonConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  InventoryCommonData Data;
};

struct InventoryRarityColors {
  void Describe(Engine::Fields& fields);

  Engine::Color Main{1, 1, 1, 1};
  Engine::Color Glow{1, 1, 1, 1};
  Engine::Color Details{1, 1, 1, 1};
  Engine::Color GradientTop{1, 1, 1, 1};
  Engine::Color GradientBottom{1, 1, 1, 1};
};

struct InventoryRarityDescription {
  void Describe(Engine::Fields& fields);

  InventoryItemRarity Rarity = InventoryItemRarity::Common;
  InventoryRarityColors Colors;
  std::string Title;
  /// So many identical items of this rarity fuse into one of the next.
  int ItemsToFuse = 3;
};

struct InventoryRarityEffectDescription {
  void Describe(Engine::Fields& fields);

  InventoryItemRarityEffectType Type = InventoryItemRarityEffectType::ExtraDamagePercentage;
  /// "{0}" stands for the percentage.
  std::string DescriptionFormat;
};

struct InventoryRarityData {
  void Describe(Engine::Fields& fields);

  std::vector<InventoryRarityDescription> Rarities;
  std::vector<InventoryRarityEffectDescription> RarityEffects;
};

struct InventoryRarityConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Inventory::InventoryRarityData InventoryRarityData;
};

struct InventoryItemTypeEntry {
  void Describe(Engine::Fields& fields);

  InventoryItemType Type() const { return {ItemCategory, Owner}; }

  InventoryItemCategory ItemCategory = InventoryItemCategory::Costume;
  InventoryItemOwner Owner = InventoryItemOwner::Human;
  /// Also stands for the type's blueprints.
  std::shared_ptr<Engine::Sprite> MainIcon;
  std::string Title;
};

struct InventoryItemTypeData {
  void Describe(Engine::Fields& fields);

  std::vector<InventoryItemTypeEntry> ItemTypes;
};

struct InventoryItemTypeConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Inventory::InventoryItemTypeData InventoryItemTypeData;
};

/// The price of each upgrade, the same for every type. The first entries lead from level 1 to level 2.
struct InventoryUpgradesConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  int MaxUpgradeLevel() const;

  std::vector<int> BlueprintUpgradeCosts;
  std::vector<int> MoneyUpgradeCosts;
};

struct InventoryAbilityDescription {
  void Describe(Engine::Fields& fields);

  AbilityType Type = AbilityType::Dash;
  std::shared_ptr<Engine::Sprite> Icon;
};

struct InventoryAbilitiesData {
  void Describe(Engine::Fields& fields);

  std::vector<InventoryAbilityDescription> Abilities;
};

struct InventoryAbilitiesConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Inventory::InventoryAbilitiesData InventoryAbilitiesData;
};

/// Everything that designers say about the inventory.
struct InventoryConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  /// The item of the catalogue with that ID; null when none is.
  const InventoryItemConfig* FindItem(std::string_view id) const;

  std::shared_ptr<InventoryCommonConfig> Common;
  std::shared_ptr<InventoryRarityConfig> Rarities;
  std::shared_ptr<InventoryItemTypeConfig> ItemTypes;
  std::shared_ptr<InventoryUpgradesConfig> Upgrades;
  std::shared_ptr<InventoryAbilitiesConfig> Abilities;
  std::shared_ptr<RobotSkillsTreeConfig> RobotSkillTree;
  /// Granted once, at the first start.
  InventoryContent InitialInventoryContent;
  /// The catalogue.
  std::vector<std::shared_ptr<InventoryItemConfig>> Items;
};

}  // namespace Feature::Inventory
