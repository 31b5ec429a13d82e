#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workshop/inventory/InventoryItemConfig.h"

namespace Feature::Composer {

struct AbilityResolverInfo {
  void Describe(Engine::Fields& fields);

  Inventory::AbilityType AbilityType = Inventory::AbilityType::Dash;
  Engine::AssetReference Template;
};

struct AbilitiesResolverConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::vector<AbilityResolverInfo> AbilitiesInfo;
};

struct AIModulesResolverInfo {
  void Describe(Engine::Fields& fields);

  std::shared_ptr<Inventory::InventoryItemConfig> ItemConfig;
  Engine::AssetReference Template;
};

struct AIModulesResolverConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::vector<AIModulesResolverInfo> ModulesInfo;
};

/// Which template of the battle stands for each ability and each AI module.
struct ItemsResolverConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::shared_ptr<AbilitiesResolverConfig> Abilities;
  std::shared_ptr<AIModulesResolverConfig> AIModules;
};

namespace AbilitiesResolver {
std::optional<Gameplay::Configs::AbilityDescription> ResolveAbility(const AbilitiesResolverConfig& config,
                                                                    Inventory::AbilityType type, int level);
}

namespace AIModulesResolver {
std::optional<Gameplay::Configs::AbilityDescription> ResolveAIModule(const AIModulesResolverConfig& config,
                                                                     const std::string& itemId, int level);
}

}  // namespace Feature::Composer
