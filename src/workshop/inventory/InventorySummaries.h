#pragma once

#include "engine/core/Math.h"

namespace Feature::Inventory {

/// Where a type of item stands with its next upgrade. Both prices are 0 at the top level.
struct InventoryItemTypeSummary {
  bool IsMaxLevel() const { return LevelCurrent >= LevelMax; }
  bool EnoughMoneyForUpgrade() const { return MoneyCurrent >= UpgradeMoneyRequired; }
  bool EnoughBlueprintsForUpgrade() const { return BlueprintsCurrent >= UpgradeBlueprintsRequired; }
  bool CanUpgrade() const { return !IsMaxLevel() && EnoughMoneyForUpgrade() && EnoughBlueprintsForUpgrade(); }

  int LevelCurrent = 0;
  int LevelMax = 0;
  int BlueprintsCurrent = 0;
  int UpgradeBlueprintsRequired = 0;
  int MoneyCurrent = 0;
  int UpgradeMoneyRequired = 0;
};

/// One of an item's numbers, and what the next level adds to it.
struct UpgradableValueSummary {
  int CurrentInt() const { return Engine::Math::RoundToInt(Current); }
  int AddNextLevelInt() const { return Engine::Math::RoundToInt(AddNextLevel); }
  bool HasValue() const { return CurrentInt() > 0 || AddNextLevelInt() > 0; }

  float Current = 0;
  float AddNextLevel = 0;
};

/// What the details panel shows of an item.
struct InventoryItemSummary {
  InventoryItemTypeSummary ItemTypeSummary;
  UpgradableValueSummary Health;
  /// Of one strike or one whole burst.
  UpgradableValueSummary Damage;
  UpgradableValueSummary BonusHealth;
  UpgradableValueSummary BonusDPS;
};

}  // namespace Feature::Inventory
