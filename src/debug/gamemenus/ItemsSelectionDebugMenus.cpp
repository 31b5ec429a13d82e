/*
 * Lets the user replace the gear of the player and the robot in a battle's payload. The shared
 * page holds the weapon, costume and melee choices with one level and rarity, and each fighter's
 * page adds its own choices. The override methods turn the choices into equipped items and have
 * the payload composer build the description from them. While the override is off, they leave the
 * payload as it was.
 */
#include "debug/gamemenus/ItemsSelectionDebugMenus.h"

namespace Feature::Debug {

using namespace Inventory;

ItemsSelectionDebugMenu::ItemsSelectionDebugMenu(AbstractContext& context, InventoryItemOwner owner)
    : _payloadComposer(context.Require<Composer::GameplayPayloadComposer>()),
      _config(context.Require<InventoryConfigService>().Config()),
      _weapon(_config, {InventoryItemCategory::RangedWeapon, owner}, "Default"),
      _costume(_config, {InventoryItemCategory::Costume, owner}, "Default"),
      _melee(_config, {InventoryItemCategory::MeleeWeapon, owner}, "Default (Fist)"),
      _itemsRarity(_config) {}

void ItemsSelectionDebugMenu::ShowContent(IImGuiControls& controls) {
  // The check box reports a change, so the page closes only at the moment the override is switched
  // off. As opening the page switches it on, unticking is the way back to the actual items.
  if (Widgets::CheckBox(controls, "Override Items", &_overrideItems) && !_overrideItems) HideThisSubmenu();
  if (!_overrideItems) return;

  for (ItemChoice* choice : {&_weapon, &_costume, &_melee}) choice->Show(controls, *this);
  ShowOwnChoices(controls);
  controls.Separator();
  LabelledSlider(controls, "Items level and rarity", &_itemsLevel, 1, _config.Upgrades->MaxUpgradeLevel());
  _itemsRarity.Show(controls, *this);
  controls.Separator();
  OkButton(controls, *this);
}

std::string ItemsSelectionDebugMenu::Description() const {
  return _costume.Name() + ", " + _weapon.Name() + ", " + _melee.Name();
}

std::vector<Composer::EquippedItem> ItemsSelectionDebugMenu::Equip(
    std::initializer_list<const ItemChoice*> choices) const {
  std::vector<Composer::EquippedItem> items;
  for (const ItemChoice* choice : choices) {
    // A choice left on its default entry has no item and adds nothing to the list. The others all
    // get the same level and rarity.
    if (choice->Item()) items.push_back({choice->Item()->ID, _itemsLevel, _itemsRarity.Rarity()});
  }
  return items;
}

PlayerItemsSelectionDebugMenu::PlayerItemsSelectionDebugMenu(AbstractContext& context)
    : ItemsSelectionDebugMenu(context, InventoryItemOwner::Human),
      _bracelet(_config, {InventoryItemCategory::Bracelet, InventoryItemOwner::Human}, "None") {}

std::string PlayerItemsSelectionDebugMenu::Description() const {
  return ItemsSelectionDebugMenu::Description() + ", " + _bracelet.Name();
}

void PlayerItemsSelectionDebugMenu::OverridePlayerDescription(GameplayStatePayload& payload) const {
  if (!CustomItems()) return;
  payload.MainCharacterDescription =
      _payloadComposer.MainCharacterDescription(Equip({&_melee, &_costume, &_bracelet, &_weapon}));
}

AIModulesSelectionDebugMenu::AIModulesSelectionDebugMenu(const InventoryConfig& config) {
  for (const auto& item : config.Items) {
    const InventoryItemData& data = item->InventoryItemData;
    if (data.ItemCategory == InventoryItemCategory::AIModule) _allAIModules.push_back(&data);
  }
}

void AIModulesSelectionDebugMenu::ShowContent(IImGuiControls& controls) {
  for (const InventoryItemData* module : _allAIModules) {
    // A copy for the check box to flip; the real state is whether the module is in
    // SelectedModules. The list is touched only after a change.
    bool isSelected = std::ranges::count(SelectedModules, module) > 0;
    if (!Widgets::CheckBox(controls, module->ItemName, &isSelected)) continue;
    if (isSelected) {
      // Appending keeps the order of ticking, so a module that is unticked and ticked again moves
      // to the end.
      SelectedModules.push_back(module);
    } else {
      std::erase(SelectedModules, module);
    }
  }
  OkButton(controls, *this);
}

std::string AIModulesSelectionDebugMenu::Title() const {
  constexpr std::size_t kLettersOnButton = 31;
  // Also keeps the division below from dividing by zero.
  if (SelectedModules.empty()) return "No AI Modules";
  std::string title;
  for (const InventoryItemData* module : SelectedModules) {
    if (!title.empty()) title += ", ";
    // The letters are shared out evenly: three modules get 31 / 3 = 10 letters each. The
    // separators come on top of that.
    title += module->ItemName.substr(0, kLettersOnButton / SelectedModules.size());
  }
  return title;
}

RobotItemsSelectionDebugMenu::RobotItemsSelectionDebugMenu(AbstractContext& context)
    : ItemsSelectionDebugMenu(context, InventoryItemOwner::Robot), _aiModulesSelectionDebugMenu(_config) {}

void RobotItemsSelectionDebugMenu::ShowOwnChoices(IImGuiControls& controls) {
  AIModulesSelectionDebugMenu& modules = _aiModulesSelectionDebugMenu;
  // The button's text is the current selection, so it changes as modules are ticked. isOpen
  // receives the new state and is read only after a click; closing clears SelectedSubmenu.
  if (bool isOpen = false; Widgets::ToggleButton(controls, modules.Title(), SelectedSubmenu == &modules, &isOpen)) {
    SelectedSubmenu = isOpen ? &modules : nullptr;
  }
  controls.Separator();
  controls.Label("AI Brain");
  controls.SubmenuButton(*this, _aiBrainDebugMenu);
}

std::string RobotItemsSelectionDebugMenu::Description() const {
  std::string description = ItemsSelectionDebugMenu::Description();
  for (const auto* module : _aiModulesSelectionDebugMenu.SelectedModules) description += ", " + module->ItemName;
  return description;
}

void RobotItemsSelectionDebugMenu::OverrideRobotDescription(GameplayStatePayload& payload) const {
  if (!CustomItems()) return;
  std::vector<Composer::EquippedItem> items = Equip({&_melee, &_weapon, &_costume});
  for (const auto* module : _aiModulesSelectionDebugMenu.SelectedModules) {
    // Modules take the shared rarity, but their level stays 1 whatever the level slider says.
    items.push_back({.ItemId = module->ID, .Level = 1, .Rarity = _itemsRarity.Rarity()});
  }
  payload.CompanionDescription = _payloadComposer.CompanionDescription(items);
  // Comes after the assignment above, which would replace anything written into the companion's
  // description before it.
  _aiBrainDebugMenu.OverrideCompanionSkillTreeEffects(payload);
}

}  // namespace Feature::Debug
