/*
 * Turns an item ID, a level and a rarity into the effects that one item has in battle. The item is
 * looked up in the inventory's configuration, its category decides which part of `ItemEffects` is
 * filled, and rarity then scales that part. The two inner resolvers get their lists when the
 * configuration has loaded, so `ResolveItem` must wait for `Initialize`.
 */
#include "campaign/composer/GameplayItemsResolver.h"

#include "engine/core/Log.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryConfigService.h"

namespace Feature::Composer {

using namespace Inventory;

GameplayItemsResolver::GameplayItemsResolver(AbstractContext& context)
    : ConfiguredService(ConfigKey), _inventoryConfigService(context.Require<InventoryConfigService>()) {}

void GameplayItemsResolver::OnConfigLoaded() {
  _abilitiesResolver.Init(Config().Abilities);
  _aiModulesResolver.Init(Config().AIModules);
}

std::optional<ItemEffects> GameplayItemsResolver::ResolveItem(const std::string& itemId, int level,
                                                              InventoryItemRarity rarity) {
  const InventoryItemData* item = _inventoryConfigService.FindItemData(itemId);
  if (!item) {
    Engine::Log::Error("GameplayItemsResolver: Item not found " + itemId);
    // An unknown ID is logged and gives no effects, so the caller has to test the result.
    return std::nullopt;
  }

  ItemEffects effects{.ExtraHealth = item->BonusHealth.AtLevel(level), .ExtraDps = item->BonusDPS.AtLevel(level)};
  switch (item->ItemCategory) {
    case InventoryItemCategory::Costume:
      effects.Costume = item->CharacterCostumeConfigScriptable->GetDescription(level);
      break;
    case InventoryItemCategory::RangedWeapon:
      effects.RangedWeapon = item->RangedWeaponConfigScriptable->GetDescription(level);
      break;
    case InventoryItemCategory::MeleeWeapon:
      effects.MeleeWeapon = item->MeleeWeaponConfigScriptable->GetDescription(level);
      break;
    case InventoryItemCategory::AIModule:
      effects.AIModule = _aiModulesResolver.ResolveAIModule(itemId, level);
      break;
    // Brings no gear of its own, just the bonuses above and perhaps an ability.
    case InventoryItemCategory::Bracelet:
      break;
  }
  // Stands outside the switch because an item of any category may add an ability.
  if (item->AddsAbility) effects.Ability = _abilitiesResolver.ResolveAbility(item->Ability, level);

  // The buffer is a member that successive calls share, so calls on one resolver must not overlap.
  _inventoryConfigService.AggregateRarityEffects(*item, rarity, _rarityEffectsBuffer);
  // Must follow the switch, because it scales the weapon or costume that was filled in there.
  ApplyRarityEffects(effects, _rarityEffectsBuffer);
  return effects;
}

void GameplayItemsResolver::ApplyRarityEffects(ItemEffects& effects, const RarityEffectTotals& rarityEffects) {
  for (const auto& [type, percentage] : rarityEffects) {
    const float factor = FactorOfPercentage(percentage);
    if (type == InventoryItemRarityEffectType::ExtraDamagePercentage) {
      if (effects.MeleeWeapon) effects.MeleeWeapon->Config.Damage *= factor;
      if (effects.RangedWeapon) effects.RangedWeapon->Config.BulletDamage *= factor;
    } else if (type == InventoryItemRarityEffectType::ExtraHealthPercentage) {
      if (effects.Costume) effects.Costume->HealthConfig.MaxHealth *= factor;
    } else {
      // A new effect type throws here until it gets a branch of its own.
      throw Engine::ArgumentOutOfRangeError("rarityEffects");
    }
  }
}

}  // namespace Feature::Composer
