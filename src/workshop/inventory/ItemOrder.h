#pragma once

#include <tuple>

#include "shell/savefile/InventoryData.h"

namespace Feature::Inventory {

/// The order of every list of items: from the rarest down, then by ID.
inline bool IsListedBefore(const SaveFile::Inventory::InventoryItem& a, const SaveFile::Inventory::InventoryItem& b) {
  return std::tie(b.Rarity, a.ItemId) < std::tie(a.Rarity, b.ItemId);
}

}  // namespace Feature::Inventory
