/*
 * Compares the campaign's configurations with the item catalogue and reports what does not match.
 * `CheckItemLists` loads the two root assets by key and hands their parts to `CheckPart`, which
 * works out where a part is written and runs the right checker on it. The checkers carry that
 * place along and extend it with field names and indexes, so a complaint points to the exact
 * entry. Findings go to the shared `ItemListsCheck`, and nothing is returned.
 */
#include "campaign/ItemLists.h"

#include <algorithm>

#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/composer/ItemsResolverConfig.h"
#include "campaign/missions/CampaignConfig.h"
#include "campaign/missions/MissionsManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Format.h"
#include "workshop/inventory/InventoryConfig.h"
#include "workshop/inventory/ItemListsCheck.h"

namespace Feature::Campaign {
namespace {

using Engine::ContentFault;
using Engine::Format;
using Inventory::InventoryItemCategory;
using Inventory::ItemListsCheck;

/// The asset, or none where it cannot be read: its own faults are told where it is checked.
template <typename T>
std::shared_ptr<T> LoadIfReadable(Engine::AssetKey<T> key) {
  // Content errors alone are turned into null. Another kind of exception still reaches the caller.
  try {
    return Engine::AssetLibrary::Current().Load<T>(key.name);
  } catch (const Engine::ContentError&) {
    return nullptr;
  }
}

/// The file of an asset that the code loads by key.
ContentFault FileOf(const Engine::Asset& asset) {
  return {.file = Engine::AssetLibrary::Current().FileOf(asset.Key())};
}

/// Checks `part`, the field `name` of an asset written at `holder`, with `checkPart` where it is written, if it is
/// there.
template <typename Part>
void CheckPart(const ItemListsCheck& check, const std::shared_ptr<Part>& part, const ContentFault& holder,
               std::string_view name, void (*checkPart)(const ItemListsCheck&, const Part&, const ContentFault&)) {
  // A part that is not set is passed over without a complaint. The place is worked out from the
  // part as well as its holder, and the checker then builds on it.
  if (part) checkPart(check, *part, ItemListsCheck::WrittenAt(*part, holder, name));
}

void CheckRewards(const ItemListsCheck& check, const std::vector<Rewards::SingleRewardConfig>& rewards,
                  const ContentFault& chapter, std::string_view list) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // A reward may carry no item. The index still counts it, so after one such entry the next is
    // reported as `[1].Item`, as it stands in the list.
    if (!rewards[i].Item) continue;
    check.RequireListed(*rewards[i].Item, ItemListsCheck::Below(chapter, Format("{0}[{1}].Item", list, i)));
  }
}

void CheckCampaign(const ItemListsCheck& check, const Missions::CampaignConfig& campaign, const ContentFault& at) {
  for (std::size_t c = 0; c < campaign.Chapters.size(); ++c) {
    const Missions::CampaignChapterConfig& chapter = *campaign.Chapters[c];
    const ContentFault chapterAt = ItemListsCheck::WrittenAt(chapter, at, Format("Chapters[{0}]", c));
    CheckRewards(check, chapter.RewardsPerDefeatedEnemy, chapterAt, "RewardsPerDefeatedEnemy");
    for (std::size_t m = 0; m < chapter.Missions.size(); ++m) {
      // The path grows in two steps: mission 2 gives `Missions[2].Rewards`, and its first reward
      // becomes `Missions[2].Rewards[0].Item`.
      CheckRewards(check, chapter.Missions[m].Rewards, chapterAt, Format("Missions[{0}].Rewards", m));
    }
  }
}

void CheckModules(const ItemListsCheck& check, const Composer::AIModulesResolverConfig& modules,
                  const ContentFault& at) {
  // The place for complaints about a missing line, which has no index of its own to point to.
  const ContentFault list = ItemListsCheck::Below(at, "ModulesInfo");
  for (std::size_t i = 0; i < modules.ModulesInfo.size(); ++i) {
    if (const auto& item = modules.ModulesInfo[i].ItemConfig) {
      check.RequireListed(*item, ItemListsCheck::Below(at, Format("ModulesInfo[{0}].ItemConfig", i)));
    }
  }
  // The second pass goes the other way, from the catalogue to the lines, to find AI modules that
  // nobody listed. Items of other categories need no line.
  for (const auto& item : check.Catalogue().Items) {
    if (item->InventoryItemData.ItemCategory != InventoryItemCategory::AIModule) continue;
    // Items are matched by ID and not by address. The null test must come first, since a line may
    // have no item.
    const bool hasLine = std::ranges::any_of(modules.ModulesInfo, [&](const Composer::AIModulesResolverInfo& info) {
      return info.ItemConfig && info.ItemConfig->InventoryItemData.ID == item->InventoryItemData.ID;
    });
    if (hasLine) continue;
    const std::string name = ItemListsCheck::NameOf(*item);
    check.Refuse(list, Format(R"("{0}", an AI module, has no line here, and would do nothing in battle: add )"
                              R"({{"ItemConfig": "{0}", "Template": "Module…"}}, its template from modules)",
                              name));
  }
}

void CheckAbilities(const ItemListsCheck& check, const Composer::AbilitiesResolverConfig& abilities,
                    const ContentFault& at) {
  const ContentFault list = ItemListsCheck::Below(at, "AbilitiesInfo");
  const std::vector<Composer::AbilityResolverInfo>& lines = abilities.AbilitiesInfo;
  // Goes by ability and not by item, so an ability that several items add is refused once, with
  // those items named in the message.
  for (const auto& [ability, items] : check.AddedAbilities()) {
    if (std::ranges::find(lines, ability, &Composer::AbilityResolverInfo::AbilityType) != lines.end()) continue;
    check.Refuse(list, Format(R"(the ability {0} of {1} has no line here, and would do nothing in battle: )"
                              R"(add {{"AbilityType": "{0}", "Template": "Ability…"}}, its template from abilities)",
                              ability, items));
  }
}

}  // namespace

void CheckItemLists(const ItemListsCheck& check) {
  // The two roots are loaded apart, so if one cannot be read the other is still checked.
  if (const auto resolver = LoadIfReadable(Composer::GameplayItemsResolver::ConfigKey)) {
    CheckPart(check, resolver->AIModules, FileOf(*resolver), "AIModules", CheckModules);
    CheckPart(check, resolver->Abilities, FileOf(*resolver), "Abilities", CheckAbilities);
  }
  if (const auto missions = LoadIfReadable(Missions::MissionsManager::ConfigKey)) {
    CheckPart(check, missions->MainCampaign, FileOf(*missions), "MainCampaign", CheckCampaign);
    // Both campaigns have the same type and share one checker. The field name is what tells their
    // complaints apart.
    CheckPart(check, missions->RadiationZoneCampaign, FileOf(*missions), "RadiationZoneCampaign", CheckCampaign);
  }
}

}  // namespace Feature::Campaign
