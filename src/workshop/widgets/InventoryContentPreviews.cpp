/*
 * Fills the cells that show rewards and picks the template for an item's cell. Each Init takes
 * titles, icons or colours from the config service and the reward, and writes them to the parts
 * bound in Describe. The cell with an amount only exposes its parts, so its user has to fill them.
 */
#include "workshop/widgets/InventoryContentPreviews.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace Feature::Inventory::UI {

using namespace Engine;

void InventoryContentPreviewItem::Describe(Fields& fields) {
  fields("_itemIcon", _itemIcon).Required();
  fields("_rarityColors", _rarityColors).Required();
  fields("_attentionMarks", _attentionMarks).Required();
}

void InventoryContentPreviewItem::Init(const InventoryConfigService& configService, const InventoryContentItem& item) {
  _rarityColors->ApplyColors(configService, item.Rarity);
  _itemIcon->SetSprite(item.Item->InventoryItemData.ItemIcon);
}

void InventoryContentPreviewBlueprint::Describe(Fields& fields) {
  fields("_blueprintTypeIcon", _blueprintTypeIcon).Required();
  // May be missing, hence the null test in Init.
  fields("_blueprintTypeTitle", _blueprintTypeTitle);
}

void InventoryContentPreviewBlueprint::Init(const InventoryConfigService& configService,
                                            const InventoryContentBlueprints& blueprints) {
  // Without an entry for this category and owner, the cell keeps the icon and title it already
  // has.
  if (const InventoryItemTypeEntry* type = configService.FindItemTypeData(blueprints.Category, blueprints.Owner)) {
    _blueprintTypeIcon->SetSprite(type->MainIcon);
    if (_blueprintTypeTitle) _blueprintTypeTitle->SetText(type->Title);
  }
}

void InventoryContentPreviewWithAmount::Describe(Fields& fields) {
  fields("_container", _container).Required();
  fields("_amountText", _amountText).Required();
}

// None of these is optional: InventoryRewardsOverviewUI instantiates its cells from here without
// testing for a missing template.
void InventoryContentPreviewConfig::Describe(Fields& fields) {
  fields("PreviewWithAmount", PreviewWithAmount).Required();
  fields("RandomItemHuman", RandomItemHuman).Required();
  fields("RandomItemRobot", RandomItemRobot).Required();
  fields("RandomAiModule", RandomAiModule).Required();
  fields("RandomBlueprints", RandomBlueprints).Required();
  fields("ResourceCoins", ResourceCoins).Required();
  fields("ResourceIntelligencePoints", ResourceIntelligencePoints).Required();
  fields("Blueprints", Blueprints).Required();
  fields("ItemHuman", ItemHuman).Required();
  fields("ItemRobot", ItemRobot).Required();
  fields("AiModule", AiModule).Required();
}

// The category is tested first, so a robot's AI module gets AiModule and not ItemRobot. Among the
// rest, an owner other than the robot falls to ItemHuman. The result refers to a member and is
// valid only as long as this config is.
const Template<InventoryContentPreviewItem>& InventoryContentPreviewConfig::TemplateFor(
    const InventoryItemData& item) const {
  if (item.ItemCategory == InventoryItemCategory::AIModule) return AiModule;
  return item.Owner == InventoryItemOwner::Robot ? ItemRobot : ItemHuman;
}

}  // namespace Feature::Inventory::UI
