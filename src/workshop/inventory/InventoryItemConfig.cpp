/*
 * Declares which asset fields fill an item of the catalogue and refuses gear that lacks the parts
 * its category needs. The smaller structures describe themselves and are nested in the item's
 * record, which the asset holds as a single field. The category checks come after the fields,
 * because they judge the members that those fields bind.
 */
#include "workshop/inventory/InventoryItemConfig.h"

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "workshop/menucommon/CharacterPreview.h"

namespace Feature::Inventory {

void ItemScalableValue::Describe(Engine::Fields& fields) {
  // `Value` holds at level 1 and each further level adds `AddPerUpgrade`: with 10 and 2,
  // `AtLevel(3)` gives 14.
  fields("Value", Value);
  fields("AddPerUpgrade", AddPerUpgrade);
}

void InventoryRarityEffect::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  // Counted in whole percent: 15 becomes the factor 1.15 in `FactorOfPercentage`.
  fields("Value", Value);
}

void InventoryRarityEffects::Describe(Engine::Fields& fields) {
  // The lowest rarity at which the effects apply. Blocks add up, so a higher block should hold
  // only what it adds to the lower ones.
  fields("Rarity", Rarity);
  fields("Effects", Effects);
}

void InventoryItemData::Describe(Engine::Fields& fields) {
  fields("ID", ID).Required();
  fields("ItemCategory", ItemCategory);
  fields("RequiredCampaignChapter", RequiredCampaignChapter);
  fields("ItemName", ItemName).Required();
  fields("ItemDescription", ItemDescription);
  fields("ItemIcon", ItemIcon).Required();
  fields("Owner", Owner);
  // `AbilityType` has no value for "none" and `Ability` starts as `Dash`, so this flag is what
  // tells an item without an ability.
  fields("AddsAbility", AddsAbility);
  fields("Ability", Ability);
  // Unlike the gear configurations below, the two bonuses are read for items of every category in
  // `InventoryService::GetItemSummary`.
  fields("BonusHealth", BonusHealth);
  fields("BonusDPS", BonusDPS);
  fields("MeleeWeaponConfigScriptable", MeleeWeaponConfigScriptable);
  fields("CharacterMeleeWeaponMenuPreview", CharacterMeleeWeaponMenuPreview);
  fields("RangedWeaponConfigScriptable", RangedWeaponConfigScriptable);
  fields("CharacterRangedWeaponMenuPreview", CharacterRangedWeaponMenuPreview);
  fields("CharacterCostumeConfigScriptable", CharacterCostumeConfigScriptable);
  fields("CharacterCostumeMenuPreview", CharacterCostumeMenuPreview);
  fields("RarityEffects", RarityEffects);

  // Gear is its numbers for the battle and its figure in the menus, which without one shows an empty hand or the
  // default figure.
  const auto gear = [&](InventoryItemCategory category, std::string_view kind, bool hasNumbers,
                        std::string_view numbersField, bool hasFigure, std::string_view figureField) {
    // Each call below checks one category, so at most one of them applies to an item. Bracelets
    // and AI modules have no such pair and pass unchecked.
    if (ItemCategory != category) return;
    // `DamageOf` and `HealthOf` in the inventory service dereference this configuration without a
    // null check. A new gear category that is read there needs its own call below.
    if (!hasNumbers) fields.Refuse(Engine::Format("{0} needs a {1}", kind, numbersField));
    if (!hasFigure) fields.Refuse(Engine::Format("{0} needs a {1}, its figure in the menus", kind, figureField));
  };
  using enum InventoryItemCategory;
  gear(MeleeWeapon, "a melee weapon", MeleeWeaponConfigScriptable != nullptr, "MeleeWeaponConfigScriptable",
       bool(CharacterMeleeWeaponMenuPreview), "CharacterMeleeWeaponMenuPreview");
  gear(RangedWeapon, "a ranged weapon", RangedWeaponConfigScriptable != nullptr, "RangedWeaponConfigScriptable",
       bool(CharacterRangedWeaponMenuPreview), "CharacterRangedWeaponMenuPreview");
  gear(Costume, "a costume", CharacterCostumeConfigScriptable != nullptr, "CharacterCostumeConfigScriptable",
       bool(CharacterCostumeMenuPreview), "CharacterCostumeMenuPreview");
}

// The wrapper level matters to lookups: `InventoryConfigService::FindItemData` steps through this
// member to reach the ID.
void InventoryItemConfig::Describe(Engine::Fields& fields) { fields("InventoryItemData", InventoryItemData); }

}  // namespace Feature::Inventory
