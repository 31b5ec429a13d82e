/*
 * Finds equipped items by testing the inventory's entries in turn. After construction and after
 * each step, the index rests on a match or at the end.
 */
#include "workshop/inventory/EquippedItemsEnumerator.h"

#include "workshop/inventory/InventoryService.h"

namespace Feature::Inventory {

EquippedItemsEnumerator::EquippedItemsEnumerator(const InventoryService& inventoryService, InventoryItemType type)
    : _inventoryService(&inventoryService), _type(type) {
  SkipOthers();
}

const std::shared_ptr<InventoryItem>& EquippedItemsEnumerator::operator*() const {
  return _inventoryService->GetInventoryData().Items.at(_index);
}

EquippedItemsEnumerator& EquippedItemsEnumerator::operator++() {
  ++_index;
  SkipOthers();
  return *this;
}

bool EquippedItemsEnumerator::operator==(std::default_sentinel_t) const {
  // Compares with the current size, so the walk also ends if the list has shrunk.
  return _index >= _inventoryService->GetInventoryData().Items.size();
}

void EquippedItemsEnumerator::SkipOthers() {
  while (*this != std::default_sentinel && !_inventoryService->IsEquippedAs(***this, _type)) ++_index;
}

InventoryItems EquippedItemsEnumeratorProxy::ToList() const {
  // Holds shared pointers of its own, so the caller can change the inventory while going through
  // the list.
  InventoryItems items;
  for (const auto& item : *this) items.push_back(item);
  return items;
}

}  // namespace Feature::Inventory
