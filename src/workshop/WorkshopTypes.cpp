#include "workshop/WorkshopTypes.h"

#include "analytics/AnalyticsTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "workshop/inventory/InventoryConfig.h"

namespace Cogspire {

void RegisterWorkshopTypes(Engine::TypeRegistry& types) {
  RegisterAnalyticsTypes(types);
  types.Add<Feature::Inventory::InventoryConfig>();
  types.Add<Feature::Inventory::InventoryCommonConfig>();
  types.Add<Feature::Inventory::InventoryRarityConfig>();
  types.Add<Feature::Inventory::InventoryItemTypeConfig>();
  types.Add<Feature::Inventory::InventoryUpgradesConfig>();
  types.Add<Feature::Inventory::InventoryAbilitiesConfig>();
  types.Add<Feature::Inventory::InventoryItemConfig>();
  types.Add<Feature::Inventory::RobotSkillsTreeConfig>();
  types.Add<Feature::Inventory::RobotSkillsPageConfig>();
  types.Add<Feature::Inventory::RobotSkillsRowConfig>();
  types.Add<Feature::Inventory::RobotSkillTypeConfig>();
}

}  // namespace Cogspire
