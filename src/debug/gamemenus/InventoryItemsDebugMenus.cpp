/*
 * Adds, edits and deletes inventory items, one at a time or for the whole catalogue. The items
 * page draws the adding part first and then lists the inventory anew, so the list, the names and
 * the selected index agree within a draw. The shortcuts page works on the same inventory data with
 * its own rarity and level. Nothing here commits; that happens when the main inventory page is
 * hidden.
 */
#include "debug/gamemenus/InventoryItemsDebugMenus.h"

#include "engine/core/Errors.h"

namespace Feature::Debug {

using namespace Inventory;

namespace {

std::string_view ShortCode(InventoryItemOwner owner) {
  switch (owner) {
    case InventoryItemOwner::Human:
      return "Hu";
    case InventoryItemOwner::Robot:
      return "Ro";
  }
  // Reached only by a value outside the named owners. With no default case, compilers can warn
  // when a new enumerator is left out of the switch.
  throw Engine::ArgumentOutOfRangeError("itemOwner");
}

std::string_view ShortCode(InventoryItemCategory category) {
  switch (category) {
    case InventoryItemCategory::Costume:
      return "Co";
    case InventoryItemCategory::RangedWeapon:
      return "RW";
    case InventoryItemCategory::MeleeWeapon:
      return "MW";
    case InventoryItemCategory::Bracelet:
      return "Br";
    case InventoryItemCategory::AIModule:
      return "AI";
  }
  throw Engine::ArgumentOutOfRangeError("itemCategory");
}

// Takes the first letter of the enumerator's name, so rarities that start with the same letter
// would get the same code. An empty name is treated as a value outside the enum.
std::string_view ShortCode(InventoryItemRarity rarity) {
  const std::string_view name = Engine::EnumName(rarity);
  if (name.empty()) throw Engine::ArgumentOutOfRangeError("rarity");
  return name.substr(0, 1);
}

// A ranged weapon of a human gives "[Hu] [RW]".
std::string TypeCodes(const InventoryItemData& item) {
  return Engine::Format("[{0}] [{1}]", ShortCode(item.Owner), ShortCode(item.ItemCategory));
}

}  // namespace

InventoryItemsDebugMenu::InventoryItemsDebugMenu(AbstractContext& context)
    : InventoryEditorDebugMenu(context), _rarity(_configService.Config()) {
  // Stores pointers into the config, not copies, so the config's items must stay in place as long
  // as this menu lives.
  for (const auto& item : _configService.Config().Items) _newItems.push_back(&item->InventoryItemData);
  std::ranges::stable_sort(_newItems, {}, [](const InventoryItemData* item) {
    return std::tie(item->Owner, item->ItemCategory, item->ItemName);
  });
  // Runs after the sort, so that a name and its item share one index; AddNewItem relies on that.
  for (const InventoryItemData* item : _newItems) _newItemNames.push_back(TypeCodes(*item) + " " + item->ItemName);
}

void InventoryItemsDebugMenu::ShowContent(IImGuiControls& controls) {
  constexpr int kModuleSlots = 3;
  ShowNewItem(controls);
  controls.Separator();
  ShowExistingItems(controls);
  controls.Separator();
  Widgets::CheckBox(controls, "Gear fusing unlocked", &Data().GearFusingUnlocked);
  Widgets::CheckBox(controls, "AI modules fusing unlocked", &Data().AiModuleFusingUnlocked);
  controls.EmptySpace();
  LabelledSlider(controls, "AI module slots unlocked shown:", &Data().AiModuleSlotsUnlockedShown, 0, kModuleSlots);
  controls.Separator();
  if (RedButton(controls, "Delete all items")) Data().Items.clear();
}

void InventoryItemsDebugMenu::AddNewItem() {
  // The index starts at 0, which would be out of range for an empty catalogue.
  if (!_newItems.empty()) _inventoryService.AddItem(*_newItems[_newItemSelectedIndex], _rarity.Rarity());
}

void InventoryItemsDebugMenu::ShowNewItem(IImGuiControls& controls) {
  Widgets::Title(controls, "ADD NEW ITEM");
  Widgets::Dropdown(controls, *this, _newItemNames, &_newItemSelectedIndex);
  _rarity.Show(controls, *this);
  const auto row = controls.MultiWidgetRow(2);
  controls.EmptySpace();
  if (controls.Button("Add")) AddNewItem();
}

void InventoryItemsDebugMenu::ShowExistingItems(IImGuiControls& controls) {
  Widgets::Title(controls, "VIEW & EDIT ITEMS");
  if (Data().Items.empty()) return controls.Label("No inventory items yet.");

  ListExistingItems();
  const int last = static_cast<int>(_existingItemsBuffer.size()) - 1;
  int& index = _existingItemSelectedIndex;
  // The inventory may have shrunk since the last draw. With five items and index 4, deleting one
  // leaves last = 3, and the index becomes 3. It cannot go below 0, as an empty inventory has
  // returned above.
  index = std::min(index, last);
  {
    // The block ends the tint before the buttons are drawn. The colour belongs to the item
    // selected before the dropdown can change the index.
    const auto tint = controls.ColorTint(RarityColor(_configService, _existingItemsBuffer[index]->Rarity));
    Widgets::Dropdown(controls, *this, _existingItemNamesBuffer, &index);
  }
  {
    const auto row = controls.MultiWidgetRow(2);
    // Both buttons stop at the ends of the list instead of wrapping round, so the index stays
    // valid for ShowSelectedItem.
    if (controls.Button("<-- Previous")) index = std::max(index - 1, 0);
    if (controls.Button("Next -->")) index = std::min(index + 1, last);
  }
  ShowSelectedItem(controls);
}

void InventoryItemsDebugMenu::ShowSelectedItem(IImGuiControls& controls) {
  // Refers to the buffer's pointer, not to the one in the inventory: std::erase below moves the
  // inventory's elements while it still compares with this value. The check boxes change the
  // stored item, since both lists share it.
  const std::shared_ptr<Item>& item = _existingItemsBuffer[_existingItemSelectedIndex];
  const auto row = controls.MultiWidgetRow(2);
  Widgets::CheckBox(controls, "Equipped", &item->Equipped);
  Widgets::CheckBox(controls, "IsNew", &item->IsNew);
  controls.EmptySpace();
  // Compares pointers, so another item with the same id and rarity stays.
  if (RedButton(controls, "Delete")) std::erase(Data().Items, item);
}

void InventoryItemsDebugMenu::ListExistingItems() {
  // Sorts a copy of the pointers, which leaves the stored order alone. Ids ascend, and within an
  // id the higher rarity comes first: (b, 1), (a, 1), (a, 2) become (a, 2), (a, 1), (b, 1).
  _existingItemsBuffer = Data().Items;
  std::ranges::stable_sort(_existingItemsBuffer, [](const auto& a, const auto& b) {
    return a->ItemId != b->ItemId ? a->ItemId < b->ItemId : a->Rarity > b->Rarity;
  });
  _existingItemNamesBuffer.clear();
  for (const auto& item : _existingItemsBuffer) _existingItemNamesBuffer.push_back(NameOf(*item));
}

// Builds a name once for each pair of id and rarity. An item whose rarity changes gets another
// key, so it does not keep its old name. The returned reference stays valid when more names are
// added, as a std::map does not move its entries.
const std::string& InventoryItemsDebugMenu::NameOf(const Item& item) {
  const std::pair key(item.ItemId, item.Rarity);
  if (const auto known = _itemNamingCache.find(key); known != _itemNamingCache.end()) return known->second;
  const InventoryItemData* data = _configService.FindItemData(item.ItemId);
  return _itemNamingCache[key] =
             data ? Engine::Format("{0} [R:{1}] {2}", TypeCodes(*data), ShortCode(item.Rarity), data->ItemName)
                  : item.ItemId;
}

void InventoryShortcutsDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::MultilineLabel(controls, "Fill inventory with all items of the selected rarity:");
  _rarity.Show(controls, *this);
  if (controls.Button("Unlock all items")) UnlockAllItems();
  controls.Separator();
  Widgets::MultilineLabel(controls, "Upgrade all items to a selected level:");
  Widgets::Slider(controls, &_upgradeLevel, 1, _configService.Config().Upgrades->MaxUpgradeLevel());
  if (controls.Button("Upgrade all items")) UpgradeAllItems();
}

// Unequipped items are dropped first, so repeated use does not pile up copies. Equipped ones stay
// equipped and only change their rarity. With a catalogue of A, B and C, and an inventory of an
// equipped A and a spare C, A is kept while B and C are added new.
void InventoryShortcutsDebugMenu::UnlockAllItems() {
  auto& items = Data().Items;
  std::erase_if(items, [](const auto& item) { return !item->Equipped; });
  for (const auto& config : _configService.Config().Items) {
    // Searched anew for each catalogue entry, so no iterator is kept across AddItem, which may
    // grow the list.
    const auto held =
        std::ranges::find(items, config->InventoryItemData.ID, &SaveFile::Inventory::InventoryItem::ItemId);
    if (held != items.end()) {
      (*held)->Rarity = _rarity.Rarity();
    } else {
      _inventoryService.AddItem(config->InventoryItemData, _rarity.Rarity());
    }
  }
}

// Levels belong to a category and owner, not to single items. The level is set, not raised: with 3
// selected, a type at 5 drops to 3. Blueprint counts are not touched.
void InventoryShortcutsDebugMenu::UpgradeAllItems() {
  for (const auto [category, owner] : _configService.GetValidBlueprintTypes()) {
    _inventoryService.GetUpgradeData(category, owner).Level = _upgradeLevel;
  }
}

}  // namespace Feature::Debug
