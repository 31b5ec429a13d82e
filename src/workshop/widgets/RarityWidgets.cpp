/*
 * Fills the rarity part of an item's view: a list with a row for each entry of the item's rarity
 * effects, and a plate with a rarity's title. The block instantiates its row template, passes the
 * item and its config to the rows and stacks them by a fixed height measured in OnCreate, which
 * has to run before Init. Rows and plate take texts and colours from the config service, and stay
 * as they were when the rarity has no data.
 */
#include "workshop/widgets/RarityWidgets.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/utilities/TransformExtensions.h"

namespace Feature::InventoryScreen::Common::UI {

using namespace Engine;
using namespace Inventory;
using SaveFile::Inventory::InventoryItem;

void RarityEffectTextRow::Describe(Fields& fields) {
  fields("_lockedVisuals", _lockedVisuals);
  fields("_unlockedVisuals", _unlockedVisuals);
  fields("_previousConnector", _previousConnector).Required();
  fields("_description", _description).Required();
  fields("_rarityColors", _rarityColors).Required();
  fields("_rarityInactiveColor", _rarityInactiveColor);
}

// Joins with commas the item's description, in the Common row, and the text of each effect that
// has a description. With "Armour" and effects that give "+5" and "+2%" the row reads "Armour, +5,
// +2%"; a row of another rarity starts at its first effect.
std::string RarityEffectTextRow::BuildRarityEffectText(const InventoryConfigService& configService,
                                                       const InventoryItemData& itemConfig,
                                                       const InventoryRarityEffects& rarityEffects) {
  std::string text = rarityEffects.Rarity == InventoryItemRarity::Common ? itemConfig.ItemDescription : "";
  for (const InventoryRarityEffect& effect : rarityEffects.Effects) {
    const InventoryRarityEffectDescription* description = configService.FindRarityEffectData(effect.Type);
    if (!description) continue;
    if (!text.empty()) text += ", ";
    text += Format(description->DescriptionFormat, effect.Value);
  }
  return text;
}

void RarityEffectTextRow::Init(const InventoryItem& item, const InventoryItemData& itemConfig, bool isFirstInList,
                               const InventoryRarityEffects& rarityEffects,
                               const InventoryConfigService& configService) {
  const InventoryRarityDescription* rarity = configService.FindRarityData(rarityEffects.Rarity);
  if (!rarity) return;
  _description->SetText(BuildRarityEffectText(configService, itemConfig, rarityEffects));
  _rarityColors->ApplyColors(rarity->Colors);

  // An item of the row's own rarity has already unlocked it, so the test is strict.
  const bool isLocked = item.Rarity < rarityEffects.Rarity;
  // A row that adds nothing is the item's own description, and is neither won nor waiting.
  const bool isPerk = !rarityEffects.Effects.empty();
  // This has to follow ApplyColors, which would put the rarity's colours back. The gradients keep
  // those colours even in a locked row.
  if (isLocked) {
    _rarityColors->ApplyCustomMainColor(_rarityInactiveColor);
    _rarityColors->ApplyCustomGlowColor(_rarityInactiveColor);
    _rarityColors->ApplyCustomDetailsColor(_rarityInactiveColor);
  }
  for (const Ref<SceneObject>& visual : _lockedVisuals) visual->SetActive(isLocked && isPerk);
  for (const Ref<SceneObject>& visual : _unlockedVisuals) visual->SetActive(!isLocked && isPerk);
  // The first row has nothing before it to connect to, and a locked row is left unconnected.
  _previousConnector->SetActive(!isFirstInList && !isLocked);
}

void RarityEffectsBlock::Describe(Fields& fields) {
  fields("_rarityEffectsScrollContent", _rarityEffectsScrollContent).Required();
  fields("_rarityEffectTextTemplate", _rarityEffectTextTemplate).Required();
  fields("_rarityEffectsScrollExtraSpace", _rarityEffectsScrollExtraSpace);
}

void RarityEffectsBlock::OnCreate() {
  _rarityEffectTextSize = RectTransform::Of(*_rarityEffectTextTemplate.Get()).Size();
}

void RarityEffectsBlock::Init(const InventoryConfigService& configService, const InventoryItem& item,
                              const InventoryItemData& itemConfig) {
  // The old rows are removed first, so a second Init replaces the list and does not lengthen it.
  RectTransform& content = *_rarityEffectsScrollContent;
  ::Common::UtilitiesExtensions::TransformExtensions::DestroyChildren(content);
  float y = _rarityEffectsScrollExtraSpace;
  for (const InventoryRarityEffects& effects : itemConfig.RarityEffects) {
    const Ref<RarityEffectTextRow> row = Instantiate(_rarityEffectTextTemplate, content);
    // The first entry is found by its address, not its value, so the loop variable must stay a
    // reference.
    row->Init(item, itemConfig, &effects == &itemConfig.RarityEffects.front(), effects, configService);
    RectTransform::Of(*row).SetAnchoredPosition({0, -y});
    y += _rarityEffectTextSize.y;
  }
  // With an extra space of 10 and three rows 40 high, the rows stand at -10, -50 and -90, y ends
  // at 130 and the content is 140 high: the space is kept above and below.
  content.SetSizeDelta({content.SizeDelta().x, y + _rarityEffectsScrollExtraSpace});
}

void RarityTitlePlate::Describe(Fields& fields) {
  fields("_rarityColors", _rarityColors).Required();
  fields("_title", _title).Required();
}

void RarityTitlePlate::Init(const InventoryConfigService& configService, InventoryItemRarity rarity) {
  const InventoryRarityDescription* description = configService.FindRarityData(rarity);
  if (!description) return;
  _title->SetText(description->Title);
  _rarityColors->ApplyColors(description->Colors);
}

}  // namespace Feature::InventoryScreen::Common::UI
