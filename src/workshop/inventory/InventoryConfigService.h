#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "framework/Framework.h"
#include "framework/logging/Logger.h"
#include "workshop/inventory/InventoryConfig.h"

namespace Feature::Inventory {

/// The seven types that have levels and blueprints. The robot wears no bracelet.
inline constexpr std::array<InventoryItemType, 7> kGearItemTypes{{
    {InventoryItemCategory::MeleeWeapon, InventoryItemOwner::Human},
    {InventoryItemCategory::RangedWeapon, InventoryItemOwner::Human},
    {InventoryItemCategory::Costume, InventoryItemOwner::Human},
    {InventoryItemCategory::Bracelet, InventoryItemOwner::Human},
    {InventoryItemCategory::MeleeWeapon, InventoryItemOwner::Robot},
    {InventoryItemCategory::RangedWeapon, InventoryItemOwner::Robot},
    {InventoryItemCategory::Costume, InventoryItemOwner::Robot},
}};
inline constexpr std::array<InventoryItemType, 1> kAiModuleItemTypes{
    {{InventoryItemCategory::AIModule, InventoryItemOwner::Robot}}};

/// Looks the inventory's configuration up, and knows the order of the rarities.
class InventoryConfigService {
 public:
  void Init(std::shared_ptr<const InventoryConfig> config);
  /// Throws before `Init`.
  const InventoryConfig& Config() const;
  std::span<const InventoryItemType> GetValidBlueprintTypes() const { return kGearItemTypes; }

  // A miss is logged, and answered with null.
  const InventoryRarityDescription* FindRarityData(InventoryItemRarity rarity) const;
  const InventoryRarityEffectDescription* FindRarityEffectData(InventoryItemRarityEffectType type) const;
  const InventoryAbilityDescription* FindAbilityData(AbilityType type) const;
  const InventoryItemData* FindItemData(const std::string& itemId) const;
  const InventoryItemTypeEntry* FindItemTypeData(InventoryItemCategory category, InventoryItemOwner owner) const;
  const RobotSkillTypeData* FindRobotSkillTypeData(RobotSkillType type) const;

  /// Refills `finalEffects` with the sum of the item's effects up to and including the rarity.
  void AggregateRarityEffects(const InventoryItemData& item, InventoryItemRarity rarity,
                              RarityEffectTotals& finalEffects) const;

  InventoryItemRarity GetMaxRarity() const;
  bool IsMaxRarity(InventoryItemRarity rarity) const { return rarity >= GetMaxRarity(); }
  /// Steps above `Common`, or -1 for a value that is no rarity.
  int GetRarityIndex(InventoryItemRarity rarity) const;
  std::optional<InventoryItemRarity> TryGetPreviousRarity(InventoryItemRarity current) const;
  std::optional<InventoryItemRarity> TryGetNextRarity(InventoryItemRarity current) const;

 private:
  struct Caches {
    std::map<InventoryItemRarity, const InventoryRarityDescription*> rarities;
    std::map<InventoryItemRarityEffectType, const InventoryRarityEffectDescription*> rarityEffects;
    std::map<AbilityType, const InventoryAbilityDescription*> abilities;
    std::map<std::string, const InventoryItemData*> items;
    std::map<InventoryItemType, const InventoryItemTypeEntry*> itemTypes;
    std::map<RobotSkillType, const RobotSkillTypeData*> robotSkillTypes;
  };

  Logger _logger = Logger::GetLogger<InventoryConfigService>();
  mutable Caches _caches;
  std::shared_ptr<const InventoryConfig> _config;
};

}  // namespace Feature::Inventory
