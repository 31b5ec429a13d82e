#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {
class Asset;
class Fields;
}  // namespace Engine

namespace Feature::Inventory {

struct InventoryConfig;
struct InventoryItemConfig;
enum class AbilityType;

/// For the check of the content: that every list that names an item names one of the catalogue, the `InventoryConfig`
/// that the game looks its items up in, and that every item of the catalogue is in each list that its kind must join.
/// The game reads past either in silence: a reward of an item that GEAR never shows, a module that does nothing in
/// battle. Each is refused with the item, the list and what to write there.
class ItemListsCheck {
 public:
  /// `at` is where the catalogue is written. Checks the lists of the catalogue itself, and that each of its items is of
  /// one of its types, which the slots show.
  ItemListsCheck(Engine::Fields& fields, const InventoryConfig& catalogue, Engine::ContentFault at);

  const InventoryConfig& Catalogue() const { return _catalogue; }
  /// Each ability that items of the catalogue add, in the order that it first comes, with those items named, as in
  /// `"ItemBoomBangle" and "ItemBlastPick"`.
  std::vector<std::pair<AbilityType, std::string>> AddedAbilities() const;

  /// Refuses `item`, which a list names at `at`, unless the catalogue holds an item of its ID.
  void RequireListed(const InventoryItemConfig& item, const Engine::ContentFault& at) const;
  /// Refuses the list at `at`, which lacks the line of an item: `whatIsWrong` says which, and what to add.
  void Refuse(Engine::ContentFault at, std::string whatIsWrong) const;

  /// Where `asset` is written: its own file, or, written in place, `holder`'s at `path` below the holder's place.
  static Engine::ContentFault WrittenAt(const Engine::Asset& asset, const Engine::ContentFault& holder,
                                        std::string_view path);
  /// `path` below the place of `at`, in its file.
  static Engine::ContentFault Below(const Engine::ContentFault& at, std::string_view path);
  /// How a list names the item: by its key, or by its ID for one written in place.
  static std::string NameOf(const InventoryItemConfig& item);

 private:
  /// The catalogue as a message names it.
  std::string CatalogueName() const;

  Engine::Fields& _fields;
  const InventoryConfig& _catalogue;
  Engine::ContentFault _at;
};

}  // namespace Feature::Inventory
