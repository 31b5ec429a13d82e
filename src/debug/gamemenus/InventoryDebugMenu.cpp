/*
 * Edits the currencies, the upgrades and the initial grant flag directly in the data that the
 * inventory service hands out. The pages keep references to the services, so these must outlive
 * the menu. Edits made while drawing are not committed here; hiding the main inventory page starts
 * the commit and redraws the workshop screens found in the scene. The reset differs: it replaces
 * the inventory in the save data and starts its own commit at once.
 */
#include "debug/gamemenus/InventoryDebugMenu.h"

#include "debug/gamemenus/InventoryItemsDebugMenus.h"
#include "debug/gamemenus/RobotSkillTreeDebugMenus.h"
#include "engine/core/Saturating.h"
#include "engine/scene/Scene.h"
#include "shell/savefile/SaveFileService.h"
#include "workshop/brain/RobotBrainScreen.h"
#include "workshop/details/ItemCardToEquip.h"
#include "workshop/details/ItemDetailsScreen.h"
#include "workshop/fusing/FuseItemsScreen.h"
#include "workshop/gear/ItemSlotsScreen.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/skilltree/RobotSkillTreeScreen.h"

namespace Feature::Debug {

using namespace Engine;
using namespace Inventory;
using namespace InventoryScreen::UI;

namespace {

struct Step {
  std::string_view title;
  int amount;
};
using Steps = std::array<Step, 3>;

// The titles are plain text, not built from the amounts, so the two have to be changed together.
constexpr Steps kMoneySteps{{{"+250", 250}, {"+10K", 10'000}, {"+1M", 1'000'000}}};
constexpr Steps kCountSteps{{{"+1", 1}, {"+10", 10}, {"+1000", 1000}}};

// Writes through the reference straight into the caller's data. The sum saturates: "+1M" on
// 2,147,000,000 gives 2,147,483,647 instead of overflowing a 32-bit int.
void AmountButtons(IImGuiControls& controls, const Steps& steps, int& amount) {
  // One cell more than there are steps, for the "0" button: three steps make a row of four. The
  // row object has to live until the last button is drawn.
  const auto row = controls.MultiWidgetRow(static_cast<int>(steps.size()) + 1);
  if (controls.Button("0")) amount = 0;
  for (const Step& step : steps) {
    if (controls.Button(step.title)) amount = Math::SaturatingAdd(amount, step.amount);
  }
}

}  // namespace

InventoryEditorDebugMenu::InventoryEditorDebugMenu(AbstractContext& context)
    : _configService(context.Require<InventoryConfigService>()),
      _inventoryService(context.Require<InventoryService>()) {}

InventoryDebugMenu::InventoryDebugMenu(AbstractContext& context)
    : InventoryEditorDebugMenu(context), _saveFileService(context.Require<SaveFile::SaveFileService>()) {
  AddNew<InventoryItemsDebugMenu>(context);
  AddNew<InventoryShortcutsDebugMenu>(context);
  AddNew<InventoryBlueprintsDebugMenu>(context);
  AddNew<RobotSkillTreeDebugMenu>(context);
}

void InventoryDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::CheckBox(controls, "Initial resources given", &Data().InitialResourcesGiven);
  controls.LabelKeyValue("Money:", Format("${0}", Data().Money), false, true);
  AmountButtons(controls, kMoneySteps, Data().Money);
  controls.EmptySpace();
  controls.LabelKeyValue("IntelligencePoints:", std::to_string(Data().IntelligencePoints), false, true);
  AmountButtons(controls, kCountSteps, Data().IntelligencePoints);
  controls.Separator();
  if (RedButton(controls, "RESET INVENTORY")) ResetInventory();
}

void InventoryDebugMenu::ResetInventory() {
  // Assigns a default value as a whole, so no field keeps its old content.
  _saveFileService.SaveData().Inventory = {};
  _saveFileService.Commit().Forget();
}

void InventoryDebugMenu::OnHidden() {
  // The commit is started but not awaited, so the redraw below does not wait for the save to
  // finish.
  _inventoryService.Commit().Forget();
  RedrawOpenScreens();
}

void InventoryDebugMenu::RedrawOpenScreens() const {
  const Scene& scene = Scene::Current();
  if (const auto slots = scene.Find<ItemSlotsScreen>()) slots->UpdateVisualState();
  RedrawItemDetails();
  if (const auto fusing = scene.Find<FuseItemsScreen>()) fusing->UpdateVisualState();
  // Showing the current page again refreshes the tree without moving the user to another page.
  if (const auto tree = scene.Find<RobotSkillTree::RobotSkillTreeScreen>())
    tree->ShowSkillsPage(tree->CurrentPageIndex());
  if (const auto brain = scene.Find<RobotBrain::RobotBrainScreen>()) brain->UpdateVisualState();
  for (const auto& preview : scene.FindAll<MenuCommon::CharacterPreview>()) preview->ShowEquippedItems().Forget();
}

// The screen is redrawn by category and owner, which come from the catalogue entry of the item on
// its card. It is left as it is when a link in that chain is missing: no screen, no card, no item
// on the card, or an id that the catalogue does not know.
void InventoryDebugMenu::RedrawItemDetails() const {
  const auto details = Scene::Current().Find<ItemDetailsScreen>();
  const auto card = details ? details->GetComponentInChildren<ItemCardToEquip>() : nullptr;
  if (!card || !card->DisplayedItem()) return;
  if (const InventoryItemData* item = _configService.FindItemData(card->DisplayedItem()->ItemId)) {
    details->UpdateVisualState(item->ItemCategory, item->Owner);
  }
}

InventoryBlueprintsDebugMenu::InventoryBlueprintsDebugMenu(AbstractContext& context)
    : InventoryEditorDebugMenu(context) {
  // The names must keep the order of GetValidBlueprintTypes, because ShowContent applies the
  // dropdown's index to that list.
  for (const auto [category, owner] : _configService.GetValidBlueprintTypes()) {
    _itemTypesNamesBuffer.push_back(Format("{0} / {1}", EnumName(owner), EnumName(category)));
  }
}

void InventoryBlueprintsDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::Dropdown(controls, *this, _itemTypesNamesBuffer, &_itemTypeSelectedIndex);
  const auto [category, owner] = _configService.GetValidBlueprintTypes()[_itemTypeSelectedIndex];
  // Read before the slider is drawn, so if a new level changes this number, the label shows it at
  // the next draw.
  const int required = _inventoryService.GetItemTypeSummary(category, owner).UpgradeBlueprintsRequired;
  const int maxLevel = _configService.Config().Upgrades->MaxUpgradeLevel();
  // A reference, so the slider and the buttons below write into the stored upgrades themselves.
  InventoryItemTypeUpgrades& upgrades = _inventoryService.GetUpgradeData(category, owner);

  controls.EmptySpace();
  controls.LabelKeyValue("Upgrade level:", Format("{0} / {1}", upgrades.Level, maxLevel), false, true);
  Widgets::Slider(controls, &upgrades.Level, 1, maxLevel, false);
  controls.EmptySpace();
  controls.LabelKeyValue("Blueprints:", Format("{0} / {1}", upgrades.Blueprints, required));
  AmountButtons(controls, kCountSteps, upgrades.Blueprints);
}

}  // namespace Feature::Debug
