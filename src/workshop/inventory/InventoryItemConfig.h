#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/GearConfigs.h"
#include "framework/pools/Dictionary.h"
#include "shell/savefile/InventoryItemKinds.h"

namespace Engine {
class Sprite;
}

namespace Feature::MenuCommon {
class CharacterPreviewCostume;
}  // namespace Feature::MenuCommon

namespace Feature::Inventory {

enum class AbilityType { Dash = 0, Grenade = 1, Missile = 2, Shield = 3, Freeze = 4, RicochetDisc = 5 };

enum class InventoryItemRarityEffectType { ExtraDamagePercentage = 0, ExtraHealthPercentage = 1 };

/// The summed percentage of each kind of effect.
using RarityEffectTotals = Quillfen::Tools::Pools::Dictionary<InventoryItemRarityEffectType, float>;

constexpr float FactorOfPercentage(float percentage) { return 1 + percentage * 0.01f; }

/// What items share a slot, a level and blueprints.
struct InventoryItemType {
  friend auto operator<=>(InventoryItemType, InventoryItemType) = default;

  InventoryItemCategory Category = InventoryItemCategory::Costume;
  InventoryItemOwner Owner = InventoryItemOwner::Human;
};

struct ItemScalableValue {
  void Describe(Engine::Fields& fields);

  float AtLevel(int level) const { return Value + AddPerUpgrade * (static_cast<float>(level) - 1); }

  float Value = 0;
  float AddPerUpgrade = 0;
};

struct InventoryRarityEffect {
  void Describe(Engine::Fields& fields);

  InventoryItemRarityEffectType Type = InventoryItemRarityEffectType::ExtraDamagePercentage;
  /// A percentage.
  float Value = 0;
};

/// The effects that an item has from one rarity upwards.
struct InventoryRarityEffects {
  void Describe(Engine::Fields& fields);

  InventoryItemRarity Rarity = InventoryItemRarity::Common;
  std::vector<InventoryRarityEffect> Effects;
};

struct InventoryItemData {
  void Describe(Engine::Fields& fields);

  InventoryItemType Type() const { return {ItemCategory, Owner}; }

  /// Stored in the save file: never change one.
  std::string ID;
  InventoryItemCategory ItemCategory = InventoryItemCategory::Costume;
  /// Random rewards hold the item back until this chapter, counted from 1.
  int RequiredCampaignChapter = 0;
  std::string ItemName;
  std::string ItemDescription;
  std::shared_ptr<Engine::Sprite> ItemIcon;
  InventoryItemOwner Owner = InventoryItemOwner::Human;
  bool AddsAbility = false;
  AbilityType Ability = AbilityType::Dash;
  ItemScalableValue BonusHealth;
  ItemScalableValue BonusDPS;
  // The numbers for the battle and the figure for the menus. Only the pair of the item's category is used.
  std::shared_ptr<Gameplay::Configs::MeleeWeaponConfigScriptable> MeleeWeaponConfigScriptable;
  Engine::AssetReferenceTo<Engine::ObjectTemplate> CharacterMeleeWeaponMenuPreview;
  std::shared_ptr<Gameplay::Configs::RangedWeaponConfigScriptable> RangedWeaponConfigScriptable;
  Engine::AssetReferenceTo<Engine::ObjectTemplate> CharacterRangedWeaponMenuPreview;
  std::shared_ptr<Gameplay::Configs::CharacterCostumeConfigScriptable> CharacterCostumeConfigScriptable;
  Engine::AssetReferenceTo<Engine::Template<MenuCommon::CharacterPreviewCostume>> CharacterCostumeMenuPreview;
  std::vector<InventoryRarityEffects> RarityEffects;
};

/// One item of the catalogue. Grants and previews know an item by this asset, and the save file by its `ID`.
struct InventoryItemConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Inventory::InventoryItemData InventoryItemData;
};

}  // namespace Feature::Inventory
