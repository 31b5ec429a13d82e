#pragma once

#include <optional>
#include <string>

#include "campaign/ConfiguredService.h"
#include "campaign/composer/ItemsResolverConfig.h"

namespace Feature::Inventory {
class InventoryConfigService;
}

namespace Feature::Composer {

/// What one item brings to a battle.
struct ItemEffects {
  float ExtraHealth = 0;
  float ExtraDps = 0;
  std::optional<Gameplay::Configs::AbilityDescription> Ability;
  std::optional<Gameplay::Configs::AbilityDescription> AIModule;
  std::optional<Gameplay::Configs::CharacterCostumeDescription> Costume;
  std::optional<Gameplay::Configs::RangedWeaponDescription> RangedWeapon;
  std::optional<Gameplay::Configs::MeleeWeaponDescription> MeleeWeapon;
};

/// Puts an owned item into the terms of the battle, which knows nothing of the inventory.
class GameplayItemsResolver final : public ConfiguredService<ItemsResolverConfig> {
 public:
  static constexpr Engine::AssetKey<ItemsResolverConfig> ConfigKey{"ItemsResolverConfig"};

  explicit GameplayItemsResolver(AbstractContext& context);

  /// Nothing for an item that is not in the catalogue.
  std::optional<ItemEffects> ResolveItem(const std::string& itemId, int level, Inventory::InventoryItemRarity rarity);
  /// Scales the weapons and the costume, but not the extra health and damage.
  static void ApplyRarityEffects(ItemEffects& effects, const Inventory::RarityEffectTotals& rarityEffects);

 private:
  void OnConfigLoaded() override;

  const Inventory::InventoryConfigService& _inventoryConfigService;
  AbilitiesResolver _abilitiesResolver;
  AIModulesResolver _aiModulesResolver;
  Inventory::RarityEffectTotals _rarityEffectsBuffer;
};

}  // namespace Feature::Composer
