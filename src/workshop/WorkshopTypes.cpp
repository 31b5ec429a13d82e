/*
 * Makes the workshop's classes and screen keys known to the engine's type registry in a single
 * function. It first has the analytics types registered, then adds configurations, previews,
 * widgets and screens one by one, and last the template keys that belong to the screen states. The
 * calls share only the registry passed in, and none uses a result of another.
 */
#include "workshop/WorkshopTypes.h"

#include "analytics/AnalyticsTypes.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "workshop/brain/RobotBrainMenuState.h"
#include "workshop/brain/RobotBrainScreen.h"
#include "workshop/details/AiModuleDetailsScreen.h"
#include "workshop/details/AiModulesDetailsState.h"
#include "workshop/details/InventoryItemDetailsState.h"
#include "workshop/details/ItemDetailsScreen.h"
#include "workshop/fusing/AiModulesFuseScreen.h"
#include "workshop/fusing/AiModulesFuseState.h"
#include "workshop/fusing/FuseItemsScreen.h"
#include "workshop/fusing/InventoryItemFuseState.h"
#include "workshop/gear/InventoryMenuState.h"
#include "workshop/gear/ItemSlotsScreen.h"
#include "workshop/inventory/InventoryConfig.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/menucommon/CurrencyIndicators.h"
#include "workshop/moduleslots/AiModulesSlotsScreen.h"
#include "workshop/moduleslots/AiModulesSlotsState.h"
#include "workshop/skilltree/RobotSkillTreeScreen.h"
#include "workshop/skilltree/RobotSkillTreeState.h"
#include "workshop/widgets/InventoryContentPreviews.h"
#include "workshop/widgets/InventoryRewardsOverviewUI.h"
#include "workshop/widgets/InventoryTabsPlate.h"
#include "workshop/widgets/ItemCardBase.h"
#include "workshop/widgets/RarityColorApplier.h"
#include "workshop/widgets/RarityWidgets.h"

namespace Cogspire {

// C++ has no reflection by which a registry could find these classes by itself, so each one is
// named as a template argument. A class added to the workshop needs its own line here, and its
// header among the includes, because the name is resolved when this file is compiled.
void RegisterWorkshopTypes(Engine::TypeRegistry& types) {
  // Called from here, so whoever registers the workshop types gets the analytics types in the same
  // registry.
  RegisterAnalyticsTypes(types);
  types.Add<Feature::Inventory::InventoryConfig>();
  types.Add<Feature::Inventory::InventoryCommonConfig>();
  types.Add<Feature::Inventory::InventoryRarityConfig>();
  types.Add<Feature::Inventory::InventoryItemTypeConfig>();
  types.Add<Feature::Inventory::InventoryUpgradesConfig>();
  types.Add<Feature::Inventory::InventoryAbilitiesConfig>();
  types.Add<Feature::Inventory::InventoryItemConfig>();
  // The skill tree's configurations belong to the inventory namespace, while its screen, nodes and
  // panels further down have a namespace of their own.
  types.Add<Feature::Inventory::RobotSkillsTreeConfig>();
  types.Add<Feature::Inventory::RobotSkillsPageConfig>();
  types.Add<Feature::Inventory::RobotSkillsRowConfig>();
  types.Add<Feature::Inventory::RobotSkillTypeConfig>();
  types.Add<Feature::MenuCommon::CharacterPreview>();
  types.Add<Feature::MenuCommon::CharacterPreviewCostume>();
  types.Add<Feature::MenuCommon::MoneyIndicator>();
  types.Add<Feature::MenuCommon::IntelligencePointsIndicator>();
  // This one sits in Inventory::UI, whereas the other rarity widgets are in
  // InventoryScreen::Common::UI. The qualifiers have to be copied with care, as neighbouring lines
  // differ in them.
  types.Add<Feature::Inventory::UI::RarityColorApplier>();
  types.Add<Feature::Inventory::UI::InventoryContentPreviewItem>();
  types.Add<Feature::Inventory::UI::InventoryContentPreviewBlueprint>();
  types.Add<Feature::Inventory::UI::InventoryContentPreviewWithAmount>();
  types.Add<Feature::Inventory::UI::InventoryContentPreviewConfig>();
  types.Add<Feature::Inventory::UI::InventoryRewardsOverviewUI>();
  types.Add<Feature::InventoryScreen::UI::ItemIconStatic>();
  types.Add<Feature::InventoryScreen::Common::UI::InventoryTabsPlate>();
  types.Add<Feature::InventoryScreen::Common::UI::RarityEffectTextRow>();
  types.Add<Feature::InventoryScreen::Common::UI::RarityEffectsBlock>();
  types.Add<Feature::InventoryScreen::Common::UI::RarityTitlePlate>();
  // Items and modules run in parallel from here on: a details screen, its panel and a card to
  // equip, then a fuse screen, its row and a result screen. A part added to one family may need
  // its counterpart in the other.
  types.Add<Feature::InventoryScreen::UI::ItemSlotsScreen>();
  types.Add<Feature::InventoryScreen::UI::ItemSlot>();
  types.Add<Feature::InventoryScreen::UI::FuseButton>();
  types.Add<Feature::InventoryScreen::UI::ItemDetailsScreen>();
  types.Add<Feature::InventoryScreen::UI::ItemDetailsScreenPanel>();
  types.Add<Feature::InventoryScreen::UI::ItemCardToEquip>();
  types.Add<Feature::AiModules::AiModuleDetailsScreen>();
  types.Add<Feature::AiModules::AiModuleDetailsScreenPanel>();
  types.Add<Feature::AiModules::AiModuleCardToEquip>();
  types.Add<Feature::InventoryScreen::UI::FuseItemsScreen>();
  types.Add<Feature::InventoryScreen::UI::FuseItemsRow>();
  // The result of a fusion is a screen of its own, not a panel of the fuse screen, and so has its
  // own state and key below.
  types.Add<Feature::InventoryScreen::UI::InventoryItemFuseResultScreen>();
  types.Add<Feature::AiModules::AiModulesFuseScreen>();
  types.Add<Feature::AiModules::AiModulesFuseRow>();
  types.Add<Feature::AiModules::AiModulesFuseResultScreen>();
  types.Add<Feature::RobotBrain::RobotBrainScreen>();
  // The background and the mover that drives it are separate classes, each with its own described
  // fields, so each needs a line.
  types.Add<Feature::RobotBrain::ParallaxBackground>();
  types.Add<Feature::RobotBrain::ParallaxBackgroundMover>();
  types.Add<Feature::RobotSkillTree::RobotSkillTreeScreen>();
  types.Add<Feature::RobotSkillTree::RobotSkillTreeSkillNode>();
  types.Add<Feature::RobotSkillTree::RobotSkillTreePagePanel>();
  types.Add<Feature::RobotSkillTree::RobotSkillTreeSkillPanel>();
  types.Add<Feature::RobotSkillTree::SelectedRobotSkillPointer>();
  types.Add<Feature::RobotSkillTree::StickyElementLeft>();
  // The third group of module types, apart from the details and fuse groups above. Look through
  // all three when changing that family.
  types.Add<Feature::AiModules::AiModulesSlot>();
  types.Add<Feature::AiModules::AiModulesSlotsScreen>();

  // Keys are values, not types, so they go through AddKey. Each is a static member of its state
  // class, which lets it be registered without creating a state. There are ten, as many as the
  // classes above whose names end in Screen; a new screen state with a template key needs a line
  // here as well.
  types.AddKey(Feature::InventoryScreen::InventoryMenuState::ScreenTemplateKey);
  types.AddKey(Feature::InventoryScreen::UI::InventoryItemDetailsState::ScreenTemplateKey);
  types.AddKey(Feature::InventoryScreen::InventoryItemFuseState::ScreenTemplateKey);
  types.AddKey(Feature::InventoryScreen::InventoryItemFuseResultState::ScreenTemplateKey);
  types.AddKey(Feature::RobotBrain::RobotBrainMenuState::ScreenTemplateKey);
  types.AddKey(Feature::AiModules::AiModulesSlotsState::ScreenTemplateKey);
  types.AddKey(Feature::AiModules::AiModulesDetailsState::ScreenTemplateKey);
  types.AddKey(Feature::AiModules::AiModulesFuseState::ScreenTemplateKey);
  types.AddKey(Feature::AiModules::AiModulesFuseResultState::ScreenTemplateKey);
  types.AddKey(Feature::RobotSkillTree::RobotSkillTreeState::ScreenTemplateKey);
}

}  // namespace Cogspire
