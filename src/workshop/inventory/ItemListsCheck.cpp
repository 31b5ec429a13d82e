/*
 * Checks the lists of an item catalogue against each other and reports each gap at the file and
 * place where it can be mended. The constructor runs the checks in turn: initial items, item
 * types, then ability icons. The other methods build the places and names for the messages, and
 * `RequireListed` and `Refuse` let other checks report in the same way. Places are built from the
 * outside in, starting from where the catalogue itself is written.
 */
#include "workshop/inventory/ItemListsCheck.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "workshop/inventory/InventoryConfig.h"

namespace Feature::Inventory {

using Engine::ContentFault;
using Engine::Format;

// `at` is moved into `_at`, so the body builds its places from the member.
ItemListsCheck::ItemListsCheck(Engine::Fields& fields, const InventoryConfig& catalogue, ContentFault at)
    : _fields(fields), _catalogue(catalogue), _at(std::move(at)) {
  const std::vector<InventoryContentItem>& initial = catalogue.InitialInventoryContent.Items;
  for (std::size_t i = 0; i < initial.size(); ++i) {
    // An entry without an item is passed over here.
    if (initial[i].Item)
      RequireListed(*initial[i].Item, Below(_at, Format("InitialInventoryContent.Items[{0}].Item", i)));
  }

  // Every slot, in GEAR and among the AI modules, is of a type that ItemTypes lists: an item of another is shown in
  // none.
  if (catalogue.ItemTypes) {
    const std::vector<InventoryItemTypeEntry>& types = catalogue.ItemTypes->InventoryItemTypeData.ItemTypes;
    for (std::size_t i = 0; i < catalogue.Items.size(); ++i) {
      const InventoryItemData& data = catalogue.Items[i]->InventoryItemData;
      if (std::ranges::find(types, data.Type(), &InventoryItemTypeEntry::Type) != types.end()) continue;
      Refuse(Below(WrittenAt(*catalogue.Items[i], _at, Format("Items[{0}]", i)), "InventoryItemData"),
             Format(R"("{0}" is a {1} of the {2}, which is none of the types of ItemTypes of {3}, and no slot would )"
                    R"(ever show it: give it the ItemCategory and the Owner of one of them)",
                    NameOf(*catalogue.Items[i]), data.ItemCategory, data.Owner, CatalogueName()));
    }
  }

  // This ends the constructor, so a check added below it would not run for a catalogue without
  // `Abilities`.
  if (!catalogue.Abilities) return;
  const ContentFault icons =
      Below(WrittenAt(*catalogue.Abilities, _at, "Abilities"), "InventoryAbilitiesData.Abilities");
  const std::vector<InventoryAbilityDescription>& abilities = catalogue.Abilities->InventoryAbilitiesData.Abilities;
  for (const auto& [ability, items] : AddedAbilities()) {
    if (std::ranges::find(abilities, ability, &InventoryAbilityDescription::Type) != abilities.end()) continue;
    // `Refuse` takes its place by value, so `icons` can serve for several abilities. The ability
    // is given twice, once in the sentence and once in the line to add.
    Refuse(icons, Format(R"(the ability {0} of {1} has no icon here: add {{"Type": "{0}", "Icon": "….svg"}})", ability,
                         items));
  }
}

// A vector with a linear search keeps the abilities in the order of the catalogue, which a sorted
// map would not.
std::vector<std::pair<AbilityType, std::string>> ItemListsCheck::AddedAbilities() const {
  std::vector<std::pair<AbilityType, std::vector<std::string>>> added;
  for (const auto& item : _catalogue.Items) {
    const InventoryItemData& data = item->InventoryItemData;
    if (!data.AddsAbility) continue;
    auto entry = std::ranges::find(added, data.Ability, &decltype(added)::value_type::first);
    // The entry is created together with its first name, so `items.front()` below always exists.
    if (entry == added.end()) entry = added.insert(added.end(), {data.Ability, {}});
    entry->second.push_back(Format("\"{0}\"", NameOf(*item)));
  }
  std::vector<std::pair<AbilityType, std::string>> named;
  for (const auto& [ability, items] : added) {
    std::string names = items.front();
    // The last name is joined by "and", the others by commas: three items read as "A", "B" and
    // "C", and a single one stands alone.
    for (std::size_t i = 1; i < items.size(); ++i) names += (i + 1 == items.size() ? " and " : ", ") + items[i];
    named.emplace_back(ability, std::move(names));
  }
  return named;
}

void ItemListsCheck::RequireListed(const InventoryItemConfig& item, const ContentFault& at) const {
  // The match is by ID, so a different asset with the same ID passes, though the message names the
  // item by its key if it has one.
  if (_catalogue.FindItem(item.InventoryItemData.ID)) return;
  Refuse(at, Format("\"{0}\" is not in Items of {1}, the items that the game knows: add it there", NameOf(item),
                    CatalogueName()));
}

std::string ItemListsCheck::CatalogueName() const {
  // By its key, as the lists name it; one written in place, by where it is.
  if (_catalogue.Key().empty()) return Format("the InventoryConfig at {0}: {1}", _at.file, _at.place);
  return Format("\"{0}\"", _catalogue.Key());
}

void ItemListsCheck::Refuse(ContentFault at, std::string whatIsWrong) const {
  at.message = std::move(whatIsWrong);
  _fields.RefuseAt(at);
}

// An asset with a file of its own starts again with an empty place, because the path to its holder
// means nothing inside that file.
ContentFault ItemListsCheck::WrittenAt(const Engine::Asset& asset, const ContentFault& holder, std::string_view path) {
  if (asset.Key().empty()) return Below(holder, path);
  return {.file = Engine::AssetLibrary::Current().FileOf(asset.Key())};
}

// With the place `Items[2]` and the path `InventoryItemData` this gives
// `Items[2].InventoryItemData`; with an empty place it gives the path alone, without a leading
// dot. The message is not carried over.
ContentFault ItemListsCheck::Below(const ContentFault& at, std::string_view path) {
  return {.file = at.file, .place = at.place.empty() ? std::string(path) : Format("{0}.{1}", at.place, path)};
}

std::string ItemListsCheck::NameOf(const InventoryItemConfig& item) {
  return item.Key().empty() ? item.InventoryItemData.ID : item.Key();
}

}  // namespace Feature::Inventory
