/*
 * Composes reward contents and sends them to the game's rewards screen. One page mixes fixed
 * amounts with random items and blueprints, and its two children each add up one chapter of a
 * campaign through the rewards service. Both ways end in ShowRewardsScreen. A campaign page
 * resolves its content when it is shown, when the chapter changes or on Refresh, and otherwise
 * draws what it has stored.
 */
#include "debug/gamemenus/RewardsDebugMenus.h"

#include "campaign/missions/MissionsManager.h"
#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "framework/utilities/IListExtensions.h"

namespace Feature::Debug {

using namespace Inventory;
using Common::UtilitiesExtensions::IListExtensions::TakeRandom;
namespace Contents = Rewards::RewardContentExtensions;

RewardsPreviewDebugMenu::RewardsPreviewDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : _inventoryConfig(context.Require<InventoryConfigService>()), _stateHandler(stateHandler) {}

// Takes the content by value, so a campaign page hands over a copy and keeps its own preview.
void RewardsPreviewDebugMenu::ShowRewardsScreen(InventoryContent content) {
  const auto payload = std::make_shared<RewardsScreen::RewardsScreenPayload>();
  payload->Content = std::move(content);
  _stateHandler.MoveToRewardsScreen(payload);
  // Only sets a flag that the overlay acts on at its next pass, so the rest of the current
  // ShowContent still runs.
  HideWholeDebugMenu();
}

RewardsDebugMenu::RewardsDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler)
    : RewardsPreviewDebugMenu(context, stateHandler) {
  const auto& config = context.Require<Missions::MissionsManager>().Config();
  // The child keeps a reference to its campaign, so the config has to outlive these pages.
  AddNew<RewardsCampaignDebugMenu>(context, stateHandler, "Main Campaign", *config.MainCampaign);
  AddNew<RewardsCampaignDebugMenu>(context, stateHandler, "Radiation Zone", *config.RadiationZoneCampaign);
}

void RewardsDebugMenu::ShowContent(IImGuiControls& controls) {
  if (controls.Button("Test all rewards")) ShowRewardsScreen(CreateBunchOfRewards());
}

InventoryContent RewardsDebugMenu::CreateBunchOfRewards() const {
  constexpr int kBlueprintDraws = 7;
  constexpr int kBlueprintsADraw = 5;
  InventoryContent content;
  content.Money = 123456;
  content.IntelligencePoints = 23;
  AddRandomItem(content, false);
  AddRandomItem(content, true);
  // Each draw picks from all valid types again, so one type can come up more than once. Seven
  // draws of five add 35 blueprints.
  for (int draw = 0; draw < kBlueprintDraws; ++draw) {
    const InventoryItemType type = TakeRandom(_inventoryConfig.GetValidBlueprintTypes());
    Contents::AddBlueprints(content, {type.Category, type.Owner, kBlueprintsADraw});
  }
  return content;
}

void RewardsDebugMenu::AddRandomItem(InventoryContent& content, bool isAiModule) const {
  // A copy, because the filter below erases from it and the config must stay whole.
  auto candidates = _inventoryConfig.Config().Items;
  std::erase_if(candidates, [isAiModule](const auto& item) {
    // Drops an item when its being an AI module differs from what was asked: true leaves only
    // modules, false leaves everything else.
    return (item->InventoryItemData.ItemCategory == InventoryItemCategory::AIModule) != isAiModule;
  });
  // With no match nothing is added, and TakeRandom is not given an empty list.
  if (candidates.empty()) return;
  content.Items.push_back({TakeRandom(candidates), TakeRandom(_rarities)});
}

RewardsCampaignDebugMenu::RewardsCampaignDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler,
                                                   std::string campaignName,
                                                   const Missions::CampaignConfig& campaignConfig)
    : RewardsPreviewDebugMenu(context, stateHandler),
      _rewardsService(context.Require<Rewards::RewardsService>()),
      _chapterNames(ChapterTitles(campaignConfig)),
      _campaignName(std::move(campaignName)),
      _campaignConfig(campaignConfig) {}

void RewardsCampaignDebugMenu::ShowContent(IImGuiControls& controls) {
  Widgets::Title(controls, _campaignName);
  controls.Label("Chapter:");
  // The names are a member because the dropdown recognises its open column by getting the very
  // same list on every frame.
  if (Widgets::Dropdown(controls, *this, _chapterNames, &_chapterIndex))
    ResolveRewards(_chapterIndex, _campaignRewards);
  controls.Label("Preview of all missions rewards:");
  ShowPreview(controls);
  if (controls.Button("Refresh")) ResolveRewards(_chapterIndex, _campaignRewards);
  if (controls.Button("Show Rewards Screen")) ShowRewardsScreen(_campaignRewards);
}

// Clears first, since all missions are resolved into the same content and a second run would
// otherwise pile up on the first. The index counts from zero but the service is given a number
// from one, so index 0 is passed as 1. An index beyond the chapters makes at() throw.
void RewardsCampaignDebugMenu::ResolveRewards(int chapterIndex, InventoryContent& content) {
  Contents::Clear(content);
  for (const auto& mission : _campaignConfig.Chapters.at(chapterIndex)->Missions) {
    _rewardsService.Resolve(mission.Rewards, chapterIndex + 1, content, 1);
  }
}

void RewardsCampaignDebugMenu::ShowPreview(IImGuiControls& controls) const {
  const InventoryContent& rewards = _campaignRewards;
  if (Contents::IsEmpty(rewards)) return controls.Label("No rewards found.");

  if (rewards.Money > 0) controls.LabelKeyValue("Money:", std::to_string(rewards.Money));
  if (rewards.IntelligencePoints > 0) {
    controls.LabelKeyValue("Intelligence Points:", std::to_string(rewards.IntelligencePoints));
  }
  for (const auto& [item, rarity] : rewards.Items) {
    // The tint lasts for one turn of the loop, so each name gets the colour of its own rarity.
    const auto tint = controls.ColorTint(RarityColor(_inventoryConfig, rarity));
    controls.Label(item->InventoryItemData.ItemName);
  }
  for (const auto& [category, owner, count] : rewards.Blueprints) {
    controls.LabelKeyValue(Engine::Format("{0} | {1}", Engine::EnumName(owner), Engine::EnumName(category)),
                           std::to_string(count));
  }
}

}  // namespace Feature::Debug
