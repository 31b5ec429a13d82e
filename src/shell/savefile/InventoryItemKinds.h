#pragma once

#include <array>

// The numbers of these enumerations are stored in the save file: never change one.
namespace Feature::Inventory {

enum class InventoryItemCategory { Costume = 0, RangedWeapon = 1, MeleeWeapon = 2, Bracelet = 3, AIModule = 4 };

enum class InventoryItemOwner { Human = 0, Robot = 1 };

enum class InventoryItemRarity {
  Common = 0,
  Uncommon = 100,
  Rare = 200,
  Epic1 = 300,
  Epic2 = 301,
  Epic3 = 302,
  Legendary1 = 400,
  Legendary2 = 401,
  Legendary3 = 402,
  Legendary4 = 403,
  Mythic = 500,
};

/// In ascending order.
constexpr auto DeclaredValues(InventoryItemRarity) {
  using enum InventoryItemRarity;
  return std::array{Common,     Uncommon,   Rare,       Epic1,      Epic2, Epic3,
                    Legendary1, Legendary2, Legendary3, Legendary4, Mythic};
}

}  // namespace Feature::Inventory
