/*
 * Finds records of the loaded inventory configuration by key and answers questions about the order
 * of the rarities. The lookups share one path: the configuration is scanned once for a key, and
 * the address of the record is then kept in a cache. The cached pointers point into the
 * configuration, so both are replaced together in `Init`, which has to run before any lookup. The
 * rarity steps use only the declared enum values and work without a configuration.
 */
#include "workshop/inventory/InventoryConfigService.h"

#include <algorithm>
#include <functional>

namespace Feature::Inventory {

namespace {

constexpr auto kAllRarities = DeclaredValues(InventoryItemRarity{});
// The order of this array is the order of the rarities. `GetMaxRarity` takes its last element,
// while `IsMaxRarity` compares enum values, and the two agree only while the values ascend.
static_assert(std::ranges::is_sorted(kAllRarities));

/// The first record of that key, from the cache if it has been asked for before.
template <typename Key, typename Record, typename RecordOf = std::identity>
const Record* Lookup(std::map<Key, const Record*>& cache, const Key& key, const auto& entries, auto keyOf,
                     RecordOf recordOf = {}) {
  // Only hits are cached, so a key without a record is searched for again, and logged again by the
  // caller, on every request.
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
  for (const auto& entry : entries) {
    // `recordOf` has to yield a reference into the configuration. The address of this record is
    // cached and returned, and a temporary would leave it dangling.
    const Record& record = std::invoke(recordOf, entry);
    if (std::invoke(keyOf, record) == key) return cache[key] = &record;
  }
  return nullptr;
}

}  // namespace

void InventoryConfigService::Init(std::shared_ptr<const InventoryConfig> config) {
  // The cached pointers belong to the old configuration, which may be destroyed once `_config` is
  // replaced. Pointers that callers kept from earlier lookups are subject to the same limit.
  _caches = {};
  _config = std::move(config);
}

const InventoryConfig& InventoryConfigService::Config() const {
  // The `Find...` methods all go through here, so before `Init` they throw instead of answering
  // null.
  if (!_config) throw Engine::InvalidOperationError("The inventory's configuration has not been loaded yet.");
  return *_config;
}

const InventoryRarityDescription* InventoryConfigService::FindRarityData(InventoryItemRarity rarity) const {
  const auto* found = Lookup(_caches.rarities, rarity, Config().Rarities->InventoryRarityData.Rarities,
                             &InventoryRarityDescription::Rarity);
  if (!found) _logger.LogError("Config for rarity '{0}' not found.", rarity);
  return found;
}

const InventoryRarityEffectDescription* InventoryConfigService::FindRarityEffectData(
    InventoryItemRarityEffectType type) const {
  const auto* found = Lookup(_caches.rarityEffects, type, Config().Rarities->InventoryRarityData.RarityEffects,
                             &InventoryRarityEffectDescription::Type);
  if (!found) _logger.LogError("Config for rarity effect '{0}' not found.", type);
  return found;
}

const InventoryAbilityDescription* InventoryConfigService::FindAbilityData(AbilityType type) const {
  const auto* found = Lookup(_caches.abilities, type, Config().Abilities->InventoryAbilitiesData.Abilities,
                             &InventoryAbilityDescription::Type);
  if (!found) _logger.LogError("Config for ability '{0}' not found.", type);
  return found;
}

const InventoryItemData* InventoryConfigService::FindItemData(const std::string& itemId) const {
  // The entries wrap their record, so the last argument unwraps each one before its `ID` is
  // compared. The cached pointer is to the inner `InventoryItemData`, not to the asset around it.
  const auto* found =
      Lookup(_caches.items, itemId, Config().Items, &InventoryItemData::ID, &InventoryItemConfig::InventoryItemData);
  if (!found) _logger.LogError("Config for item with ID '{0}' not found.", itemId);
  return found;
}

const InventoryItemTypeEntry* InventoryConfigService::FindItemTypeData(InventoryItemCategory category,
                                                                       InventoryItemOwner owner) const {
  // The braces build an `InventoryItemType`, which the compiler knows from the cache's key type.
  // Category and owner only identify an entry together.
  const auto* found = Lookup(_caches.itemTypes, {category, owner}, Config().ItemTypes->InventoryItemTypeData.ItemTypes,
                             &InventoryItemTypeEntry::Type);
  if (!found) _logger.LogError("Config for item of category '{0}' & owner '{1}' not found.", category, owner);
  return found;
}

const RobotSkillTypeData* InventoryConfigService::FindRobotSkillTypeData(RobotSkillType type) const {
  const auto* found = Lookup(_caches.robotSkillTypes, type, Config().RobotSkillTree->Skills, &RobotSkillTypeData::Type,
                             &RobotSkillTypeConfig::Data);
  if (!found) _logger.LogError("Config for skill type '{0}' not found.", type);
  return found;
}

void InventoryConfigService::AggregateRarityEffects(const InventoryItemData& item, InventoryItemRarity rarity,
                                                    RarityEffectTotals& finalEffects) const {
  // Callers may pass the same buffer again and again, so totals of an earlier item must not leak
  // into this one.
  finalEffects.clear();
  for (const InventoryRarityEffects& block : item.RarityEffects) {
    // Blocks of lower rarities stay in force. With 10 in a block for the lowest rarity and 5 of
    // the same type in a block for the next one, an item of that next rarity gets 15.
    if (block.Rarity > rarity) continue;
    for (const InventoryRarityEffect& effect : block.Effects) finalEffects[effect.Type] += effect.Value;
  }
}

InventoryItemRarity InventoryConfigService::GetMaxRarity() const { return kAllRarities.back(); }

int InventoryConfigService::GetRarityIndex(InventoryItemRarity rarity) const {
  const auto place = std::ranges::find(kAllRarities, rarity);
  // A value can come from outside the declared ones, for instance by a cast, hence the -1, which
  // callers must check before they use it as an index.
  return place == kAllRarities.end() ? -1 : static_cast<int>(place - kAllRarities.begin());
}

std::optional<InventoryItemRarity> InventoryConfigService::TryGetPreviousRarity(InventoryItemRarity current) const {
  const int index = GetRarityIndex(current);
  // Covers both the lowest rarity, at index 0, and an undeclared value, at -1.
  if (index <= 0) return std::nullopt;
  return kAllRarities[index - 1];
}

std::optional<InventoryItemRarity> InventoryConfigService::TryGetNextRarity(InventoryItemRarity current) const {
  const int index = GetRarityIndex(current);
  // Both checks keep `index + 1` inside the array: without the first, an undeclared value would
  // answer with the lowest rarity, and without the second, the highest would read past the end.
  if (index < 0 || IsMaxRarity(current)) return std::nullopt;
  return kAllRarities[index + 1];
}

}  // namespace Feature::Inventory
