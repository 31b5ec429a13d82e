#include "campaign/composer/ItemsResolverConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Composer {

using Gameplay::Configs::AbilityDescription;

void AbilityResolverInfo::Describe(Engine::Fields& fields) {
  fields("AbilityType", AbilityType);
  fields("Template", Template).Required();
}

void AbilitiesResolverConfig::Describe(Engine::Fields& fields) { fields("AbilitiesInfo", AbilitiesInfo); }

void AIModulesResolverInfo::Describe(Engine::Fields& fields) {
  fields("ItemConfig", ItemConfig);
  fields("Template", Template).Required();
}

void AIModulesResolverConfig::Describe(Engine::Fields& fields) { fields("ModulesInfo", ModulesInfo); }

void ItemsResolverConfig::Describe(Engine::Fields& fields) {
  fields("Abilities", Abilities).Required();
  fields("AIModules", AIModules).Required();
}

std::optional<AbilityDescription> AbilitiesResolver::ResolveAbility(const AbilitiesResolverConfig& config,
                                                                    Inventory::AbilityType type, int level) {
  for (const AbilityResolverInfo& info : config.AbilitiesInfo) {
    if (info.AbilityType == type) return AbilityDescription{level, info.Template};
  }
  return std::nullopt;
}

std::optional<AbilityDescription> AIModulesResolver::ResolveAIModule(const AIModulesResolverConfig& config,
                                                                     const std::string& itemId, int level) {
  for (const AIModulesResolverInfo& info : config.ModulesInfo) {
    if (info.ItemConfig && info.ItemConfig->InventoryItemData.ID == itemId)
      return AbilityDescription{level, info.Template};
  }
  return std::nullopt;
}

}  // namespace Feature::Composer
