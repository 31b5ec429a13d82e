/*
 * Draws an owned item: colours from the item's own rarity, then the picture and an optional
 * ability icon from the config data found by its id. The ability icon is hidden on creation and
 * shown by Init for an item that adds an ability.
 */
#include "workshop/widgets/ItemCardBase.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::InventoryScreen::UI {

void ItemCardBase::Describe(Engine::Fields& fields) {
  fields("_itemIcon", _itemIcon).Required();
  fields("_abilityIcon", _abilityIcon);
  fields("_rarityColors", _rarityColors).Required();
}

void ItemCardBase::OnCreate() {
  if (_abilityIcon) _abilityIcon->GetSceneObject().SetActive(false);
}

void ItemCardBase::Init(const Inventory::InventoryConfigService& config,
                        const SaveFile::Inventory::InventoryItem& item) {
  _rarityColors->ApplyColors(config, item.Rarity);
  const Inventory::InventoryItemData* data = config.FindItemData(item.ItemId);
  // For an unknown id the colours are already changed, while both icons stay as they were.
  if (!data) return;
  _itemIcon->SetSprite(data->ItemIcon);

  if (!_abilityIcon) return;
  _abilityIcon->GetSceneObject().SetActive(data->AddsAbility);
  if (!data->AddsAbility) return;
  if (const auto* ability = config.FindAbilityData(data->Ability)) _abilityIcon->SetSprite(ability->Icon);
}

}  // namespace Feature::InventoryScreen::UI
