#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "shell/savefile/InventoryData.h"
#include "workshop/inventory/InventoryItemConfig.h"

namespace Feature::Inventory {

class InventoryService;

using SaveFile::Inventory::InventoryItem;
using InventoryItems = std::vector<std::shared_ptr<InventoryItem>>;

/// Walks the equipped items of one type in the live inventory, by index and without allocating.
class EquippedItemsEnumerator {
 public:
  EquippedItemsEnumerator(const InventoryService& inventoryService, InventoryItemType type);

  const std::shared_ptr<InventoryItem>& operator*() const;
  EquippedItemsEnumerator& operator++();
  bool operator==(std::default_sentinel_t) const;

 private:
  void SkipOthers();

  const InventoryService* _inventoryService;
  InventoryItemType _type;
  std::size_t _index = 0;
};

/// The equipped items of one type, as a range.
class EquippedItemsEnumeratorProxy {
 public:
  EquippedItemsEnumeratorProxy(const InventoryService& inventoryService, InventoryItemType type)
      : _inventoryService(&inventoryService), _type(type) {}

  EquippedItemsEnumerator begin() const { return {*_inventoryService, _type}; }
  std::default_sentinel_t end() const { return {}; }
  InventoryItems ToList() const;

 private:
  const InventoryService* _inventoryService;
  InventoryItemType _type;
};

}  // namespace Feature::Inventory
