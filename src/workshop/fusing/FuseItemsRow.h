/*
 * Holds a group from the moment it is shown until its button is clicked, when the screen reads it
 * back through ItemsPool.
 */
#pragma once

#include "engine/ui/Button.h"
#include "workshop/inventory/EquippedItemsEnumerator.h"
#include "workshop/widgets/ItemCardBase.h"

namespace Feature::InventoryScreen::UI {

/// One group of identical items, and the item that they would become.
class FuseItemsRow : public Engine::Component {
 public:
  Engine::Event<FuseItemsRow&> OnFuseButtonClicked;

  void Init(const Inventory::InventoryConfigService& configService, Inventory::InventoryItems items);
  const Inventory::InventoryItems& ItemsPool() const { return _itemsPool; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  std::vector<Engine::Ref<ItemIconStatic>> _cards;
  Engine::Ref<ItemIconStatic> _finalCard;
  Engine::Ref<Engine::Button> _fuseButton;
  // The order matters: FuseScreenBase::Merge keeps the first item and removes the rest from the
  // inventory.
  Inventory::InventoryItems _itemsPool;
};

}  // namespace Feature::InventoryScreen::UI
