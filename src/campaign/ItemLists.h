#pragma once

namespace Feature::Inventory {
class ItemListsCheck;
}  // namespace Feature::Inventory

namespace Feature::Campaign {

/// On the check of the content, holds the campaign's lists to the catalogue of `check`: each item that a reward of a
/// chapter or a location gives, and each that `AIModules.ModulesInfo` ties to a template, must be in it; each AI module
/// of it needs its line in `AIModules.ModulesInfo`, and each item that adds an ability a template for that ability in
/// `Abilities.AbilitiesInfo`. A configuration that does not load is left out: it tells its own faults.
void CheckItemLists(const Inventory::ItemListsCheck& check);

}  // namespace Feature::Campaign
