/*
 * Starts the whole game twice on one temporary data folder and checks after each start that the
 * inventory and the soft currency counter match the configured initial content, so that content
 * counted again by the second start would show.
 */
#include "gmock/gmock.h"

#include "analytics/tracker/CogspireUserPropertiesTracker.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "playtest/Playtest.h"
#include "workshop/inventory/InventoryService.h"

using namespace Feature;

namespace {

TEST(FirstStart, GrantsTheInitialContentAndCountsItOnceAcrossRestarts) {
  const Testing::TempFolder data;
  for (int run = 0; run < 2; ++run) {
    Testing::Playtest game({.dataFolder = data.Path()});
    game.Wait(1);

    auto& inventory = game.Service<Inventory::InventoryService>();
    const auto& initial = game.Service<Inventory::InventoryConfigService>().Config().InitialInventoryContent;
    const auto& counters = game.Service<Analytics::CogspireUserPropertiesTracker>();
    EXPECT_EQ(inventory.GetInventoryData().Items.size(), initial.Items.size());
    EXPECT_EQ(counters.Get(&Analytics::CogspireUserPropertiesData::TotalSoftCurrencyGained), initial.Money);
    EXPECT_TRUE(game.Service<Composer::GameplayPayloadComposer>().TutorialMissionPayload()->MainCharacterDescription);

    // Nothing awaits this commit before the game closes, and the errors are taken after the
    // closing so that those of the shutdown count too.
    inventory.Commit().Forget();
    game.Close();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
