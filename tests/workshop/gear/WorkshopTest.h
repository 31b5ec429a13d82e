#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "playtest/MenuTest.h"
#include "workshop/details/ItemCardToEquip.h"
#include "workshop/inventory/InventoryService.h"

namespace Testing {

/// The whole game at its main menu, past the tutorials, with the first gear unequipped.
class WorkshopTest : public MenuTest {
 protected:
  using InventoryItem = Feature::Inventory::InventoryItem;
  using Rarity = Feature::Inventory::InventoryItemRarity;
  using Card = Feature::InventoryScreen::UI::ItemCardToEquip;

  Feature::Inventory::InventoryService& Inventory() { return game->Service<Feature::Inventory::InventoryService>(); }
  Feature::Inventory::InventoryData& Owned() { return Inventory().GetInventoryData(); }

  void Give(const InventoryItem& item, int count = 1) {
    while (count-- > 0) Owned().Items.push_back(std::make_shared<InventoryItem>(item));
  }

  /// Each copy as its rarity, followed by " equipped" and " new" where they hold.
  std::vector<std::string> Copies(std::string_view id) {
    std::vector<std::string> copies;
    for (const auto& item : Owned().Items) {
      if (item->ItemId != id) continue;
      copies.push_back(
          Engine::Format("{0}{1}{2}", item->Rarity, item->Equipped ? " equipped" : "", item->IsNew ? " new" : ""));
    }
    return copies;
  }

  /// Also waits for numbers to finish counting.
  void Press(std::string_view label) { game->Run(Engine::Format("tap {0}\nwait 1.2", label)); }

  /// Two taps on the same spot, so many frames apart.
  void DoubleTap(std::string_view name, int frames) {
    const VisibleControl control = Control(name);
    TapAt(*game, control.point);
    game->RunFrames(frames);
    TapAt(*game, control.point);
    game->Wait(1.2);
  }

  void Pick(std::string_view id, Rarity rarity = Rarity::Common) {
    for (const VisibleControl& control : VisibleControls()) {
      const auto card = control.object->GetComponentInParent<Card>();
      if (card && card->DisplayedItem()->ItemId == id && card->DisplayedItem()->Rarity == rarity) {
        return TapAt(*game, control.point);
      }
    }
    ADD_FAILURE() << "no card of " << id << " is in view";
  }

  static VisibleControl Control(std::string_view name) {
    for (const VisibleControl& control : VisibleControls()) {
      if (control.object->Name() == name) return control;
    }
    throw CommandError(Engine::Format("no control \"{0}\" is visible", name));
  }
};

}  // namespace Testing
