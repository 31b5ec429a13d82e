/*
 * Looks up the battle template for an ability type or an inventory item and pairs it with a level.
 * The configs are lists filled through Describe; each resolver receives its list through Init and
 * scans it from the front on every call. Calling before Init throws, while an unlisted key merely
 * yields nothing, so callers can tell the two apart.
 */
#include "campaign/composer/ItemsResolverConfig.h"

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/modifiers/AIModule.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"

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

std::optional<AbilityDescription> AbilitiesResolver::ResolveAbility(Inventory::AbilityType type, int level) const {
  if (!_config) throw Engine::InvalidOperationError("The abilities have not been loaded yet.");
  // The scan stops at the first match: if entries 0 and 2 share a type, entry 2 is never returned.
  // The level is passed on unchecked.
  for (const AbilityResolverInfo& info : _config->AbilitiesInfo) {
    if (info.AbilityType == type) return AbilityDescription{level, info.Template};
  }
  return std::nullopt;
}

std::optional<AbilityDescription> AIModulesResolver::ResolveAIModule(const std::string& itemId, int level) const {
  if (!_config) throw Engine::InvalidOperationError("The AI modules have not been loaded yet.");
  for (const AIModulesResolverInfo& info : _config->ModulesInfo) {
    // The item reference is not Required, so an entry without one is skipped here before its ID is
    // read.
    if (info.ItemConfig && info.ItemConfig->InventoryItemData.ID == itemId)
      return AbilityDescription{level, info.Template};
  }
  return std::nullopt;
}

}  // namespace Feature::Composer
