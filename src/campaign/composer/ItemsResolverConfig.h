#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workshop/inventory/InventoryItemConfig.h"

namespace Feature::Gameplay {
class AIModule;
class CharacterAbilityBase;
}  // namespace Feature::Gameplay

namespace Feature::Composer {

struct AbilityResolverInfo {
  void Describe(Engine::Fields& fields);

  Inventory::AbilityType AbilityType = Inventory::AbilityType::Dash;
  Engine::AssetReferenceTo<Engine::Template<Gameplay::CharacterAbilityBase>> Template;
};

struct AbilitiesResolverConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::vector<AbilityResolverInfo> AbilitiesInfo;
};

struct AIModulesResolverInfo {
  void Describe(Engine::Fields& fields);

  std::shared_ptr<Inventory::InventoryItemConfig> ItemConfig;
  Engine::AssetReferenceTo<Engine::Template<Gameplay::AIModule>> Template;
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

/// Which template stands for an ability that an item adds.
class AbilitiesResolver {
 public:
  void Init(std::shared_ptr<const AbilitiesResolverConfig> config) { _config = std::move(config); }
  /// The first template listed for the type; nothing when none is.
  std::optional<Gameplay::Configs::AbilityDescription> ResolveAbility(Inventory::AbilityType type, int level) const;

 private:
  std::shared_ptr<const AbilitiesResolverConfig> _config;
};

/// Which template stands for an AI module.
class AIModulesResolver {
 public:
  void Init(std::shared_ptr<const AIModulesResolverConfig> config) { _config = std::move(config); }
  /// The first template listed for the item; nothing when none is.
  std::optional<Gameplay::Configs::AbilityDescription> ResolveAIModule(const std::string& itemId, int level) const;

 private:
  std::shared_ptr<const AIModulesResolverConfig> _config;
};

}  // namespace Feature::Composer
