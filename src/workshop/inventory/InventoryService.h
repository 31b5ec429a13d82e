#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "workshop/inventory/EquippedItemsEnumerator.h"
#include "workshop/inventory/InventoryConfigService.h"
#include "workshop/inventory/InventorySummaries.h"

namespace Feature::Analytics {
class AnalyticsTracker;
}

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Inventory {

using SaveFile::Inventory::InventoryData;
using SaveFile::Inventory::InventoryItemTypeUpgrades;
using SaveFile::Inventory::InventoryRobotSkillsUnlocked;

struct RobotSkillPageUnlockedInfo {
  bool UnlockedSomething = false;
  bool UnlockedEverything = false;
};

/// The rules of what the player owns: currencies, items, upgrades and the robot's skills. It works on the save file's
/// record in place, and only the purchase of a skill commits by itself. A saved item that the catalogue does not know
/// is passed over, and stays in the save.
class InventoryService {
 public:
  using RowLayers = std::vector<std::vector<std::shared_ptr<RobotSkillsRowConfig>>>;

  explicit InventoryService(AbstractContext& context);

  void Init() { TryToProvideInitialResources(); }
  InventoryData& GetInventoryData() const;
  Engine::Task<> Commit();

  // Gaining and spending.

  void TryToProvideInitialResources();
  /// The one way in for every grant. The reason goes to the analytics.
  void AddContent(const InventoryContent& reward, const std::string& reason);
  void AddItem(const InventoryItemData& itemData, InventoryItemRarity rarity);
  /// An item is new unless a copy at least as rare is held.
  bool ShouldMarkAsNewItem(const InventoryItemData& newItemData, InventoryItemRarity newItemRarity) const;
  bool TrySpendMoney(int moneyValue);
  bool TrySpendIntelligencePoints(int pointsValue);

  // Gear.

  /// Adds the record when it is first asked for. A saved level below 1 is raised to 1.
  InventoryItemTypeUpgrades& GetUpgradeData(InventoryItemCategory category, InventoryItemOwner owner);
  EquippedItemsEnumeratorProxy EquippedItems(InventoryItemCategory category, InventoryItemOwner owner) const;
  /// The first in the inventory, or null.
  std::shared_ptr<InventoryItem> FindEquippedItem(InventoryItemCategory category, InventoryItemOwner owner) const;
  InventoryItemTypeSummary GetItemTypeSummary(InventoryItemCategory category, InventoryItemOwner owner);
  // Both are all zeros for an unknown item.
  InventoryItemTypeSummary GetItemTypeSummary(const InventoryItem& item);
  InventoryItemSummary GetItemSummary(const InventoryItem& item);
  /// For each item and rarity of which enough are held, just enough to fuse once.
  std::vector<InventoryItems> GetFusingItems(std::span<const InventoryItemType> itemTypes) const;

  // Power points.

  int GetHumanPowerPoints() { return GetTotalEquippedPowerPoints(InventoryItemOwner::Human); }
  int GetRobotPowerPoints() { return GetTotalEquippedPowerPoints(InventoryItemOwner::Robot); }
  int GetTotalEquippedPowerPoints(InventoryItemOwner owner);
  int GetPowerPointsPerItemType(InventoryItemCategory category, InventoryItemOwner owner);
  int GetPowerPointsForItem(InventoryItemCategory category, InventoryItemOwner owner, InventoryItemRarity rarity);

  // What the menus show as badges.

  bool HasItemsOfType(InventoryItemCategory category, InventoryItemOwner owner) const;
  bool HasNewItems(std::span<const InventoryItemType> itemTypes) const;
  bool HasNewGear() const { return HasNewItems(kGearItemTypes); }
  bool HasNewAIModules() const { return HasNewItems(kAiModuleItemTypes); }
  bool CanUpgradeGear(InventoryItemCategory category, InventoryItemOwner owner);
  bool CanUpgradeGear();
  bool CanFuseGear() const { return !GetFusingItems(kGearItemTypes).empty(); }
  bool CanFuseAIModule() const { return !GetFusingItems(kAiModuleItemTypes).empty(); }
  bool HasNewUnlockedAiModuleSlots();
  bool IsAiModuleSlotFreshlyUnlocked(int aiModuleSlotNumber) const;
  bool CanUnlockRobotSkill(const RobotSkillsRowConfig& row) const;
  bool CanUnlockRobotSkill(const RobotSkillsPageConfig& page) const;
  bool CanUnlockRobotSkill() const;

  // The robot's skill tree, in InventoryServiceSkills.cpp. A node is known by its page, its row there and its place.

  /// Adds the record when it is first asked for.
  InventoryRobotSkillsUnlocked& GetRobotSkillsUnlockedInfo(const std::string& skillTreeId);
  InventoryRobotSkillsUnlocked* TryGetRobotSkillsUnlockedInfo(const std::string& skillTreeId) const;
  bool IsRobotSkillUnlocked(int pageIndex, int rowIndex, int skillIndex) const;
  bool IsRobotSkillUnlocked(const RobotSkillsRowConfig& row, int skillIndex) const;
  bool IsRobotSkillRowFullyUnlocked(const RobotSkillsRowConfig& row) const;
  RobotSkillPageUnlockedInfo GetRobotSkillPageUnlockedInfo(int pageIndex) const;
  bool IsRobotSkillPageUnlocked(int pageIndex) const;
  /// The page's rows in layers, each of which requires only rows of the layers before it.
  RowLayers SortRobotSkillsRows(int pageIndex) const;
  RowLayers SortRobotSkillsRows(const RobotSkillsPageConfig& page) const;
  bool ArePreviousSkillsUnlocked(int pageIndex, int rowIndex, int skillIndex) const;
  /// Does not ask `ArePreviousSkillsUnlocked`: offer only the nodes that pass it.
  bool TryToPurchaseRobotSkill(int pageIndex, int rowIndex, int skillIndex);
  std::string GetSkillAnalyticsId(int pageIndex, int rowIndex, int skillIndex) const;
  AggregatedRobotSkillTreeEffects AggregateRobotSkillTreeEffects() const;
  void AggregateRobotSkillTreeEffects(AggregatedRobotSkillTreeEffects& effects) const;

 private:
  friend class EquippedItemsEnumerator;

  bool IsEquippedAs(const InventoryItem& item, InventoryItemType type) const;
  bool IsOfAnyType(const InventoryItem& item, std::span<const InventoryItemType> itemTypes) const;
  const InventoryPowerData& PowerOf(InventoryItemOwner owner) const;

  const RobotSkillsTreeConfig& Tree() const { return *_configService.Config().RobotSkillTree; }
  bool HasPage(int pageIndex) const;
  const RobotSkillsRowConfig& RowAt(int pageIndex, int rowIndex) const;
  /// From 0 to the row's length, whatever the save file says.
  int BoughtCount(const RobotSkillsRowConfig& row) const;
  bool AreFullyUnlocked(std::span<const std::shared_ptr<RobotSkillsRowConfig>> rows) const;
  /// Which node of its type this is in the whole tree, counted from 1.
  int SequenceNumber(int pageIndex, int rowIndex, int skillIndex) const;

  const InventoryConfigService& _configService;
  SaveFile::SaveFileService& _saveFileService;
  Analytics::AnalyticsTracker& _analytics;
  Logger _logger = Logger::GetLogger<InventoryService>();
  RarityEffectTotals _rarityEffectsBuffer;
  AggregatedRobotSkillTreeEffects _aggregatedEffectsBuffer;
};

}  // namespace Feature::Inventory
