/*
 * Changes and evaluates the player's inventory, which lives in the save data and is fetched anew
 * through `GetInventoryData`. Stored items carry an ID and a rarity, while their category, owner
 * and numbers come from the configuration, so most questions about an item begin with a lookup by
 * ID. Levels and blueprints belong to a category and owner pair and are shared by the items of
 * that type. Nothing here commits by itself: after a change, the caller has to call `Commit`.
 */
#include "workshop/inventory/InventoryService.h"

#include <algorithm>

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/core/Saturating.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Inventory {

using Engine::Math::SaturatingAdd;

namespace {

// All or nothing: a balance that is too small stays untouched, and one that equals the amount is
// spent down to 0.
bool TrySpend(int& balance, int amount) {
  if (balance < amount) return false;
  balance = Engine::Math::SaturatingSubtract(balance, amount);
  return true;
}

// Gives the damage at the level and what one more level adds. The configuration of the item's
// category must be set, as `InventoryItemData::Describe` demands.
UpgradableValueSummary DamageOf(const InventoryItemData& item, int level) {
  if (item.ItemCategory == InventoryItemCategory::MeleeWeapon) {
    const auto& weapon = *item.MeleeWeaponConfigScriptable;
    return {weapon.GetDescription(level).Config.Damage, weapon.ExtraDamagePerLevel};
  }
  if (item.ItemCategory == InventoryItemCategory::RangedWeapon) {
    const auto& weapon = *item.RangedWeaponConfigScriptable;
    const auto bullets = static_cast<float>(weapon.Config.BulletsPerShot);
    // Both numbers are per shot, not per bullet. With 3 bullets of 4 damage and 1 extra per level,
    // the result is 12 now and 3 more at the next level.
    return {weapon.GetDescription(level).Config.BulletDamage * bullets, weapon.ExtraDamagePerLevel * bullets};
  }
  return {};
}

UpgradableValueSummary HealthOf(const InventoryItemData& item, int level) {
  // Only costumes carry health of their own; other items can still have `BonusHealth`, which is
  // summarised separately.
  if (item.ItemCategory != InventoryItemCategory::Costume) return {};
  const auto& costume = *item.CharacterCostumeConfigScriptable;
  return {costume.GetDescription(level).HealthConfig.MaxHealth, costume.ExtraHealthPerLevel};
}

}  // namespace

InventoryService::InventoryService(AbstractContext& context)
    : _configService(context.Require<InventoryConfigService>()),
      _saveFileService(context.Require<SaveFile::SaveFileService>()),
      _analytics(context.Require<Analytics::AnalyticsTracker>()) {}

// The reference is to the save service's own data, so even const methods get it writable, and
// writing to it changes the save data directly.
InventoryData& InventoryService::GetInventoryData() const { return _saveFileService.SaveData().Inventory; }

Engine::Task<> InventoryService::Commit() { return _saveFileService.Commit(); }

void InventoryService::TryToProvideInitialResources() {
  // The flag is part of the save data, so the grant is made once per save and not once per
  // session.
  if (GetInventoryData().InitialResourcesGiven) return;
  AddContent(_configService.Config().InitialInventoryContent, "initial_resources");
  // Set after the grant: if `Config()` throws because nothing is loaded yet, the flag stays unset
  // and a later call can still give the resources.
  GetInventoryData().InitialResourcesGiven = true;
}

void InventoryService::AddContent(const InventoryContent& reward, const std::string& reason) {
  InventoryData& inventory = GetInventoryData();
  inventory.Money = SaturatingAdd(inventory.Money, reward.Money);
  inventory.IntelligencePoints = SaturatingAdd(inventory.IntelligencePoints, reward.IntelligencePoints);
  // Reports the amount of the reward, which can exceed what the balance really rose by when the
  // addition saturates. Rewards without money send no event.
  if (reward.Money > 0) _analytics.OnSoftCurrencyGained(reward.Money, reason);
  if (reward.IntelligencePoints > 0) _analytics.OnIntelligencePointsGained(reward.IntelligencePoints);

  // Blueprints of all types are reported as one sum: 3 for one type and 4 for another make a
  // single event of 7.
  int blueprintsGained = 0;
  for (const InventoryContentBlueprints& blueprints : reward.Blueprints) {
    // Creates the type's record if there is none yet, so blueprints can be gained before any item
    // of that type.
    int& held = GetUpgradeData(blueprints.Category, blueprints.Owner).Blueprints;
    held = SaturatingAdd(held, blueprints.Value);
    blueprintsGained = SaturatingAdd(blueprintsGained, blueprints.Value);
  }
  if (blueprintsGained > 0) _analytics.OnBlueprintsGained(blueprintsGained);

  // Each entry becomes an item of its own, even if an equal one is held. Fusing depends on such
  // copies.
  for (const InventoryContentItem& entry : reward.Items) AddItem(entry.Item->InventoryItemData, entry.Rarity);
}

void InventoryService::AddItem(const InventoryItemData& itemData, InventoryItemRarity rarity) {
  // Has to be decided before the item is stored. Afterwards the search would find the item itself,
  // and nothing would ever count as new.
  const InventoryItem item{.ItemId = itemData.ID, .Rarity = rarity, .IsNew = ShouldMarkAsNewItem(itemData, rarity)};
  GetInventoryData().Items.push_back(std::make_shared<InventoryItem>(item));
  _analytics.OnItemGained(itemData.ItemName, itemData.ItemCategory);
}

bool InventoryService::ShouldMarkAsNewItem(const InventoryItemData& newItemData,
                                           InventoryItemRarity newItemRarity) const {
  // A copy of equal or higher rarity makes the item old news, whereas a lower one does not:
  // whoever holds only the lowest rarity sees the next one marked as new. With an empty inventory
  // everything is new.
  return std::ranges::none_of(GetInventoryData().Items, [&](const auto& held) {
    return held->ItemId == newItemData.ID && held->Rarity >= newItemRarity;
  });
}

bool InventoryService::TrySpendMoney(int moneyValue) {
  // The event below is sent only when the money was really taken.
  if (!TrySpend(GetInventoryData().Money, moneyValue)) return false;
  _analytics.OnSoftCurrencySpent(moneyValue);
  return true;
}

bool InventoryService::TrySpendIntelligencePoints(int pointsValue) {
  if (!TrySpend(GetInventoryData().IntelligencePoints, pointsValue)) return false;
  _analytics.OnIntelligencePointsSpent(pointsValue);
  return true;
}

// Finds the record of a type or adds one, so callers that only want to read can also change the
// save data. The records are held by shared pointers, so a returned reference survives growth of
// the list as long as its record stays in it.
InventoryItemTypeUpgrades& InventoryService::GetUpgradeData(InventoryItemCategory category, InventoryItemOwner owner) {
  auto& upgrades = GetInventoryData().Upgrades;
  for (const auto& record : upgrades) {
    if (record->ItemCategory != category || record->Owner != owner) continue;
    // Levels count from 1, and `Level - 1` is used as an index into the upgrade costs. A stored 0
    // would give -1, so it is raised here and the correction stays in the record.
    record->Level = std::max(record->Level, 1);
    return *record;
  }
  const InventoryItemTypeUpgrades untouched{.ItemCategory = category, .Owner = owner};
  return *upgrades.emplace_back(std::make_shared<InventoryItemTypeUpgrades>(untouched));
}

EquippedItemsEnumeratorProxy InventoryService::EquippedItems(InventoryItemCategory category,
                                                             InventoryItemOwner owner) const {
  return {*this, {category, owner}};
}

std::shared_ptr<InventoryItem> InventoryService::FindEquippedItem(InventoryItemCategory category,
                                                                  InventoryItemOwner owner) const {
  const EquippedItemsEnumerator first = EquippedItems(category, owner).begin();
  // If several items of the type are equipped, the first one answers; if none is, the result is
  // null.
  return first == std::default_sentinel ? nullptr : *first;
}

bool InventoryService::IsEquippedAs(const InventoryItem& item, InventoryItemType type) const {
  const InventoryItemData* data = _configService.FindItemData(item.ItemId);
  if (!data) _logger.LogError("Item ID '{0}' not found in the config.", item.ItemId);
  // The null check has to come first, since an item whose ID is not configured has no type and
  // counts as not equipped.
  return data && data->Type() == type && item.Equipped;
}

bool InventoryService::IsOfAnyType(const InventoryItem& item, std::span<const InventoryItemType> itemTypes) const {
  const InventoryItemData* data = _configService.FindItemData(item.ItemId);
  // An item with an unknown ID matches no type, and neither does any item when the list of types
  // is empty.
  return data && std::ranges::count(itemTypes, data->Type()) > 0;
}

InventoryItemTypeSummary InventoryService::GetItemTypeSummary(InventoryItemCategory category,
                                                              InventoryItemOwner owner) {
  const InventoryItemTypeUpgrades& record = GetUpgradeData(category, owner);
  const InventoryUpgradesConfig& costs = *_configService.Config().Upgrades;
  InventoryItemTypeSummary summary{.LevelCurrent = record.Level,
                                   .LevelMax = costs.MaxUpgradeLevel(),
                                   .BlueprintsCurrent = record.Blueprints,
                                   .MoneyCurrent = GetInventoryData().Money};
  // The cost lists are indexed by the step: going from level 1 to 2 reads entry 0. The maximum
  // level has no next step, so its costs keep their defaults instead of being read from the lists.
  if (!summary.IsMaxLevel()) {
    summary.UpgradeBlueprintsRequired = costs.BlueprintUpgradeCosts[record.Level - 1];
    summary.UpgradeMoneyRequired = costs.MoneyUpgradeCosts[record.Level - 1];
  }
  return summary;
}

InventoryItemTypeSummary InventoryService::GetItemTypeSummary(const InventoryItem& item) {
  const InventoryItemData* data = _configService.FindItemData(item.ItemId);
  // An unknown item gets a default summary, and no upgrade record is created for it.
  return data ? GetItemTypeSummary(data->ItemCategory, data->Owner) : InventoryItemTypeSummary();
}

InventoryItemSummary InventoryService::GetItemSummary(const InventoryItem& item) {
  const InventoryItemData* data = _configService.FindItemData(item.ItemId);
  if (!data) return {};

  const InventoryItemTypeSummary type = GetItemTypeSummary(data->ItemCategory, data->Owner);
  // The level is that of the item's type, so two items of one type differ by their configuration
  // and rarity but not by level.
  const int level = type.LevelCurrent;
  InventoryItemSummary summary{
      .ItemTypeSummary = type,
      .Health = HealthOf(*data, level),
      .Damage = DamageOf(*data, level),
      .BonusHealth = {data->BonusHealth.AtLevel(level), data->BonusHealth.AddPerUpgrade},
      .BonusDPS = {data->BonusDPS.AtLevel(level), data->BonusDPS.AddPerUpgrade},
  };
  // Nothing can be gained beyond the last level. The rarity factors applied further down leave
  // these zeros as they are.
  if (type.IsMaxLevel()) {
    for (auto* value : {&summary.Health, &summary.Damage, &summary.BonusHealth, &summary.BonusDPS})
      value->AddNextLevel = 0;
  }

  // The buffer is a member that is reused between calls; `AggregateRarityEffects` clears it before
  // filling it.
  _configService.AggregateRarityEffects(*data, item.Rarity, _rarityEffectsBuffer);
  for (const auto& [effect, percentage] : _rarityEffectsBuffer) {
    // Any effect other than extra damage goes to health, so a new effect type needs its own case
    // here. `BonusHealth` and `BonusDPS` are not scaled by rarity.
    auto& value = effect == InventoryItemRarityEffectType::ExtraDamagePercentage ? summary.Damage : summary.Health;
    // Percentages of one type are summed beforehand and applied once: two effects of 10 give a
    // factor of 1.2, not 1.21. Damage of 40 with 5 per level becomes 48 with 6.
    value.Current *= FactorOfPercentage(percentage);
    value.AddNextLevel *= FactorOfPercentage(percentage);
  }
  return summary;
}

// Works in two passes: first it gathers items of equal ID and rarity, then it keeps the groups
// that are large enough and of a wanted type. The groups share the item objects with the save
// data, so a change to one shows in both.
std::vector<InventoryItems> InventoryService::GetFusingItems(std::span<const InventoryItemType> itemTypes) const {
  std::vector<InventoryItems> alike;
  for (const auto& item : GetInventoryData().Items) {
    // The highest rarity has nothing to be fused into.
    if (_configService.IsMaxRarity(item->Rarity)) continue;
    const auto group = std::ranges::find_if(alike, [&](const InventoryItems& items) {
      // `front()` needs a group that is not empty. That holds because a new group receives its
      // first item in the same statement that creates it.
      return items.front()->Rarity == item->Rarity && items.front()->ItemId == item->ItemId;
    });
    (group == alike.end() ? alike.emplace_back() : *group).push_back(item);
  }

  std::vector<InventoryItems> groups;
  for (InventoryItems& group : alike) {
    const InventoryRarityDescription* rarity = _configService.FindRarityData(group.front()->Rarity);
    if (!rarity || std::ssize(group) < rarity->ItemsToFuse || !IsOfAnyType(*group.front(), itemTypes)) continue;
    // Cuts the group to a single fusion, keeping the items that come first in the inventory. Of 7
    // copies with `ItemsToFuse` at 3, one group of 3 is returned and the other 4 are left out.
    group.resize(rarity->ItemsToFuse);
    groups.push_back(std::move(group));
  }
  return groups;
}

const InventoryPowerData& InventoryService::PowerOf(InventoryItemOwner owner) const {
  const InventoryCommonData& common = _configService.Config().Common->Data;
  return owner == InventoryItemOwner::Human ? common.HumanPower : common.RobotPower;
}

int InventoryService::GetTotalEquippedPowerPoints(InventoryItemOwner owner) {
  using enum InventoryItemCategory;
  // The owner has this much with nothing equipped. AI modules are not in the list below and add no
  // power.
  int total = PowerOf(owner).Initial;
  for (const auto category : {Costume, MeleeWeapon, RangedWeapon, Bracelet}) {
    total = SaturatingAdd(total, GetPowerPointsPerItemType(category, owner));
  }
  return total;
}

int InventoryService::GetPowerPointsPerItemType(InventoryItemCategory category, InventoryItemOwner owner) {
  const auto item = FindEquippedItem(category, owner);
  // An empty slot adds 0, not the base value of the type.
  return item ? GetPowerPointsForItem(category, owner, item->Rarity) : 0;
}

int InventoryService::GetPowerPointsForItem(InventoryItemCategory category, InventoryItemOwner owner,
                                            InventoryItemRarity rarity) {
  const InventoryPowerData& power = PowerOf(owner);
  // Level 1 counts as no upgrade, so it earns the plain `ItemBase`.
  const auto upgrades = static_cast<float>(GetUpgradeData(category, owner).Level - 1);
  // An undeclared rarity has index -1, which would lower the power, so it is treated like the
  // lowest one.
  const auto raritySteps = static_cast<float>(std::max(_configService.GetRarityIndex(rarity), 0));
  // `ItemPercentsPerRarity` works as a fraction: 0.5 adds half per step. With a base of 100, 10
  // per level, level 3 and two rarity steps, the result is (100 + 20) * 2 = 240. Any fraction of a
  // point is dropped.
  return Engine::Math::TruncateToInt((power.ItemBase + power.ItemPerLevel * upgrades) *
                                     (1 + power.ItemPercentsPerRarity * raritySteps));
}

bool InventoryService::HasItemsOfType(InventoryItemCategory category, InventoryItemOwner owner) const {
  const InventoryItemType types[] = {{category, owner}};
  return std::ranges::any_of(GetInventoryData().Items, [&](const auto& item) { return IsOfAnyType(*item, types); });
}

bool InventoryService::HasNewItems(std::span<const InventoryItemType> itemTypes) const {
  // The type is checked first, so an item that is missing from the configuration never raises the
  // "new" mark.
  return std::ranges::any_of(GetInventoryData().Items,
                             [&](const auto& item) { return IsOfAnyType(*item, itemTypes) && item->IsNew; });
}

bool InventoryService::CanUpgradeGear(InventoryItemCategory category, InventoryItemOwner owner) {
  // Being able to pay is not enough, as blueprints can be held for a type without any item. The
  // inventory is searched only if the first condition holds.
  return GetItemTypeSummary(category, owner).CanUpgrade() && HasItemsOfType(category, owner);
}

bool InventoryService::CanUpgradeGear() {
  // Stops at the first type that can be upgraded. AI modules are not among the gear types, so they
  // have no say here.
  return std::ranges::any_of(kGearItemTypes,
                             [this](InventoryItemType type) { return CanUpgradeGear(type.Category, type.Owner); });
}

bool InventoryService::HasNewUnlockedAiModuleSlots() {
  // The totals must be gathered before the next line reads the number of extra slots from the
  // buffer.
  AggregateRobotSkillTreeEffects(_aggregatedEffectsBuffer);
  return IsAiModuleSlotFreshlyUnlocked(_aggregatedEffectsBuffer.GetValueInt(RobotSkillType::ExtraModulesSlots));
}

bool InventoryService::IsAiModuleSlotFreshlyUnlocked(int aiModuleSlotNumber) const {
  // Slots count from 1 here, against the number already shown: with 1 shown, slot 2 is fresh and
  // slot 1 is not. A total of 0 slots is never fresh while the stored number is 0 or more.
  return GetInventoryData().AiModuleSlotsUnlockedShown < aiModuleSlotNumber;
}

}  // namespace Feature::Inventory
