/*
 * Turns the game's configuration into the lists and colours that the debug dropdowns need. Each
 * choice class fills its names in the same order as its data, so one selected index serves both.
 * The lists are built once, in the constructors, and refer to the configuration's own objects,
 * which must therefore outlive the choice.
 */
#include "debug/gamemenus/Choices.h"

namespace Feature::Debug {

using namespace Inventory;

namespace {

/// A tint can only darken, so the hue is taken at its full brightness.
Engine::Color AsTint(Engine::Color color) {
  // Dividing by the largest channel keeps the hue: (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25) with
  // alpha 1. Black has no hue and is returned as it came, which also avoids dividing by zero.
  const float brightest = std::max({color.r, color.g, color.b});
  return brightest > 0 ? Engine::Color{color.r / brightest, color.g / brightest, color.b / brightest, 1} : color;
}

}  // namespace

std::vector<std::string> ChapterTitles(const Missions::CampaignConfig& campaign) {
  std::vector<std::string> titles;
  for (const auto& chapter : campaign.Chapters) titles.push_back(chapter->Title);
  return titles;
}

Engine::Color RarityColor(const InventoryConfigService& configService, InventoryItemRarity rarity) {
  // Not through `FindRarityData`, which would log a miss on every frame.
  const auto& rarities = configService.Config().Rarities->InventoryRarityData.Rarities;
  const auto found = std::ranges::find(rarities, rarity, &InventoryRarityDescription::Rarity);
  return found == rarities.end() ? Engine::Color::Black() : AsTint(found->Colors.Main);
}

RarityChoice::RarityChoice(const InventoryConfig& config)
    : _rarityDescriptions(config.Rarities->InventoryRarityData.Rarities) {
  for (const auto& description : _rarityDescriptions) _raritiesNames.emplace_back(Engine::EnumName(description.Rarity));
}

void RarityChoice::Show(IImGuiControls& controls, DebugSubmenu& submenu) {
  // The named local keeps the tint alive while the dropdown is drawn. It is picked first, so a
  // newly chosen rarity gives its colour from the next draw on.
  const auto tint = controls.ColorTint(AsTint(_rarityDescriptions.at(_raritySelectedIndex).Colors.Main));
  Widgets::Dropdown(controls, submenu, _raritiesNames, &_raritySelectedIndex);
}

ItemChoice::ItemChoice(const InventoryConfig& config, InventoryItemType type, std::string noItemName) {
  for (const auto& item : config.Items) {
    if (item->InventoryItemData.Type() != type) continue;
    _items.push_back(&item->InventoryItemData);
    _names.push_back(item->InventoryItemData.ItemName);
  }
  // The null entry keeps both lists equally long and never empty, so index 0 is valid even when no
  // item has the type.
  _items.push_back(nullptr);
  _names.push_back(std::move(noItemName));
}

}  // namespace Feature::Debug
