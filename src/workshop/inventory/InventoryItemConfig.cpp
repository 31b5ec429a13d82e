#include "workshop/inventory/InventoryItemConfig.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "workshop/menucommon/CharacterPreview.h"

namespace Feature::Inventory {

void ItemScalableValue::Describe(Engine::Fields& fields) {
  fields("Value", Value);
  fields("AddPerUpgrade", AddPerUpgrade);
}

void InventoryRarityEffect::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("Value", Value);
}

void InventoryRarityEffects::Describe(Engine::Fields& fields) {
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
  fields("AddsAbility", AddsAbility);
  fields("Ability", Ability);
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
  using enum InventoryItemCategory;
  fields.Check(ItemCategory != MeleeWeapon || MeleeWeaponConfigScriptable,
               "a melee weapon needs a MeleeWeaponConfigScriptable");
  fields.Check(ItemCategory != MeleeWeapon || CharacterMeleeWeaponMenuPreview,
               "a melee weapon needs a CharacterMeleeWeaponMenuPreview, its figure in the menus");
  fields.Check(ItemCategory != RangedWeapon || RangedWeaponConfigScriptable,
               "a ranged weapon needs a RangedWeaponConfigScriptable");
  fields.Check(ItemCategory != RangedWeapon || CharacterRangedWeaponMenuPreview,
               "a ranged weapon needs a CharacterRangedWeaponMenuPreview, its figure in the menus");
  fields.Check(ItemCategory != Costume || CharacterCostumeConfigScriptable,
               "a costume needs a CharacterCostumeConfigScriptable");
  fields.Check(ItemCategory != Costume || CharacterCostumeMenuPreview,
               "a costume needs a CharacterCostumeMenuPreview, its figure in the menus");
}

void InventoryItemConfig::Describe(Engine::Fields& fields) { fields("InventoryItemData", InventoryItemData); }

}  // namespace Feature::Inventory
