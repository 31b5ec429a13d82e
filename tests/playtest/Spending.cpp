/*
 * Works through the workshop by tapping what is visible, and asks the inventory service only what
 * is worth doing next. Gear is fused first, then the best item of each type is put on, and
 * upgrades come last. Each step leaves its popup closed, because the next one looks for buttons on
 * the screen beneath.
 */
#include "playtest/Spending.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "support/Interface.h"
#include "workshop/details/ItemCardToEquip.h"
#include "workshop/inventory/InventoryService.h"

namespace Testing {
namespace {

using namespace Feature::Inventory;

/// Long enough for any popup to come or go.
constexpr double kPopupSeconds = 0.8;

void OpenSlot(Playtest& game, InventoryItemType type) {
  // The slot's label is the owner followed directly by the category, with no space between.
  Press(game, Engine::Format("{0}{1}", type.Owner, type.Category));
}

/// The rarest item is the best; among those, the one that the campaign gives latest.
auto Worth(Playtest& game, const InventoryItem& item) {
  const InventoryItemData& data = *game.Service<InventoryConfigService>().FindItemData(item.ItemId);
  // Tuples compare from left to right, so the chapter matters only between equal rarities. The
  // last field lets a worn item win a tie, which avoids a pointless swap.
  return std::tuple(item.Rarity, data.RequiredCampaignChapter, item.Equipped);
}

/// The grid begins with the rarest, so what is in view is enough to choose from.
void EquipBestInView(Playtest& game) {
  std::shared_ptr<InventoryItem> best;
  Engine::Vector2 point;
  for (const VisibleControl& control : VisibleControls()) {
    const auto card = control.object->GetComponentInParent<Feature::InventoryScreen::UI::ItemCardToEquip>();
    // Controls that belong to no card are passed over. On equal worth the card found first stays.
    if (!card || (best && Worth(game, *card->DisplayedItem()) <= Worth(game, *best))) continue;
    best = card->DisplayedItem();
    point = control.point;
  }
  // The slot's popup stays open here; the caller closes it.
  if (!best || best->Equipped) return;
  TapAt(game, point);
  Press(game, "Equip");
}

// Picks the lowest level among the types that have an item equipped and can be upgraded. On a tie
// the earlier type wins: levels 3, 2 and 2 give the second. An empty result ends the upgrading.
std::optional<InventoryItemType> NextUpgrade(InventoryService& inventory) {
  std::optional<InventoryItemType> next;
  const auto level = [&](InventoryItemType type) { return inventory.GetUpgradeData(type.Category, type.Owner).Level; };
  for (const InventoryItemType type : kGearItemTypes) {
    if (!inventory.FindEquippedItem(type.Category, type.Owner)) continue;
    if (!inventory.GetItemTypeSummary(type.Category, type.Owner).CanUpgrade()) continue;
    if (!next || level(type) < level(*next)) next = type;
  }
  return next;
}

void Upgrade(Playtest& game, InventoryItemType type) {
  // A reference, so that the comparison after the tap sees the new level, while `before` keeps the
  // old one.
  const int& level = game.Service<InventoryService>().GetUpgradeData(type.Category, type.Owner).Level;
  const int before = level;
  OpenSlot(game, type);
  Press(game, "Upgrade");
  if (level == before) throw CommandError("the upgrade button did nothing");
  Press(game, "Close");
}

}  // namespace

void Press(Playtest& game, std::string_view label) {
  game.Run(Engine::Format("tap {0}", label));
  game.Wait(kPopupSeconds);
}

void FuseEverything(Playtest& game) {
  Press(game, "FuseButton");
  // Here a missing row is the normal end, hence `Tap`, which returns false, and not `Press`, which
  // throws. The list is searched again after each fusion, as its rows may have changed.
  while (Tap(game, "FuseRow")) {
    game.Wait(kPopupSeconds);
    Press(game, "Background");
  }
  Press(game, "Close");
}

void SpendInWorkshop(Playtest& game) {
  InventoryService& inventory = game.Service<InventoryService>();
  Press(game, "Gear");
  game.Until("InventoryMenuState");
  if (inventory.CanFuseGear()) FuseEverything(game);
  // Equipping comes before upgrading because an upgrade is considered only for types with
  // something equipped. Types without any item are skipped.
  for (const InventoryItemType type : kGearItemTypes) {
    if (!inventory.HasItemsOfType(type.Category, type.Owner)) continue;
    OpenSlot(game, type);
    EquipBestInView(game);
    Press(game, "Close");
  }
  while (const auto type = NextUpgrade(inventory)) Upgrade(game, *type);
  Press(game, "Back");
  game.Until("MainMenuState");
}

}  // namespace Testing
