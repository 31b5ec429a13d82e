/*
 * Checks the rules of the inventory without any screens: granting, upgrading, power, fusing,
 * buying skills and reading a damaged save. Tests change the loaded configuration to small round
 * numbers and then call the service, so that expected values can be worked out by hand. Results
 * are read from the service, the save, the recorded analytics events or the log. Restart drops
 * whatever was not saved, which separates calls that save by themselves from those that need a
 * commit.
 */
#include <climits>

#include "support/LoggedLines.h"
#include "support/RulesTest.h"

using namespace Feature::Inventory;
using testing::ElementsAre;

namespace {

using enum InventoryItemCategory;
using enum InventoryItemOwner;
using enum InventoryItemRarity;

class InventoryRules : public Testing::RulesTest {
 protected:
  InventoryRules() { Start(); }

  // Each node costs 10 points, which makes the spending of a whole tree easy to count.
  static RobotSkillDescription Node(RobotSkillType type, float value = 1) { return {type, value, 10}; }

  /// Gives the first page three rows: the first alone, the second after it, the third after both.
  void UseSmallTree() {
    using enum RobotSkillType;
    auto& rows = config->RobotSkillTree->Pages[0]->Rows;
    // The list on the right copies the three pointers before the assignment replaces them. Index 1
    // now holds what was the first row, and its own requirements are left as configured, so it has
    // to be a row that requires nothing.
    rows = {rows[2], rows[0], rows[1]};  // Not in the order of their layers.
    rows[1]->Skills = {Node(UnlockWalking), Node(Reaction, 0.5f), Node(Reaction, 0.5f)};
    rows[2]->Skills = {Node(Reaction)};
    rows[0]->Skills = {Node(ExtraModulesSlots), Node(Reaction)};
    rows[2]->Requires = {rows[1]};
    rows[0]->Requires = {rows[1], rows[2]};
  }
};

TEST_F(InventoryRules, TheInitialContentIsGrantedOnceAcrossRestarts) {
  Inventory().Init();
  // A second call in the same session must not grant the content again.
  Inventory().Init();
  EXPECT_EQ(proxy.events.front(),
            Engine::Format("CURRENCY_SOFT_GAINED value={0}, reason=initial_resources", Save().Inventory.Money));
  Restart();  // Nothing was committed, so the flag is lost together with the content.
  Inventory().Init();
  Inventory().Commit().Forget();
  Restart();
  Inventory().Init();

  EXPECT_EQ(Save().Inventory.Money, config->InitialInventoryContent.Money);
  EXPECT_EQ(Save().Inventory.Items.size(), config->InitialInventoryContent.Items.size());
  // The events are empty because the last Init found the committed flag and granted nothing.
  EXPECT_THAT(proxy.events, testing::IsEmpty());
}

TEST_F(InventoryRules, AnItemIsNewUnlessACopyAtLeastAsRareIsHeld) {
  EXPECT_TRUE(Give("Sabre", Epic1).IsNew);
  EXPECT_FALSE(Give("Sabre", Rare).IsNew);
  // An equal rarity is not new either; only Epic2, above everything held, is new again.
  EXPECT_FALSE(Give("Sabre", Epic1).IsNew);
  EXPECT_TRUE(Give("Sabre", Epic2).IsNew);
  EXPECT_TRUE(Inventory().HasNewGear());
  EXPECT_FALSE(Inventory().HasNewAIModules());
}

TEST_F(InventoryRules, AnUpgradeNeedsMoneyBlueprintsAnItemAndALevelToGoTo) {
  // Two blueprint prices and three money prices allow only two upgrades, since each needs both.
  // The top level is therefore 3, and the price of 30 is never asked.
  config->Upgrades->BlueprintUpgradeCosts = {3, 5};
  config->Upgrades->MoneyUpgradeCosts = {10, 20, 30};
  Inventory().AddContent({.Money = 10, .Blueprints = {{Costume, Robot, 3}, {Bracelet, Human, 4}}}, "test");
  EXPECT_EQ(proxy.properties["total_blueprints_gained"], 7);
  // Money and blueprints already match the first price exactly, but there is no item of that type
  // to wear the upgrade.
  EXPECT_FALSE(Inventory().CanUpgradeGear());
  Give("ScoutChassis");
  EXPECT_TRUE(Inventory().CanUpgradeGear());

  EXPECT_TRUE(Inventory().TrySpendMoney(1));
  EXPECT_FALSE(Inventory().CanUpgradeGear());
  // The payment is refused as a whole, and the 9 that remain are untouched.
  EXPECT_FALSE(Inventory().TrySpendMoney(10));
  EXPECT_EQ(Save().Inventory.Money, 9);

  Inventory().GetUpgradeData(Costume, Robot).Level = 3;
  const auto top = Inventory().GetItemTypeSummary(Costume, Robot);
  EXPECT_TRUE(top.IsMaxLevel());
  EXPECT_EQ(top.UpgradeMoneyRequired + top.UpgradeBlueprintsRequired, 0);
  EXPECT_FALSE(top.CanUpgrade());
}

TEST_F(InventoryRules, ASummaryScalesAWholeBurstByLevelAndByEveryRarityReached) {
  using enum InventoryItemRarityEffectType;
  InventoryItemData& rifle = Item("PulseRifle")->InventoryItemData;
  rifle.RangedWeaponConfigScriptable->Config = {.BulletDamage = 10, .BulletsPerShot = 3};
  rifle.RangedWeaponConfigScriptable->ExtraDamagePerLevel = 2;
  rifle.BonusHealth = {5, 1.5f};
  rifle.RarityEffects = {{InventoryItemRarity::Common, {{ExtraDamagePercentage, 10}}},
                         {Rare, {{ExtraDamagePercentage, 15}}}};
  Inventory().GetUpgradeData(RangedWeapon, Human).Level = 3;

  // At level 3 a bullet does 10 + 2 * 2 = 14, and a burst of three does 42. Uncommon has no effect
  // of its own but keeps the 10% of Common, which gives 46.2.
  EXPECT_FLOAT_EQ(Inventory().GetItemSummary(Give("PulseRifle", Uncommon)).Damage.Current, 46.2f);
  // Rare adds its 15% to the 10% of Common: 42 * 1.25 = 52.5. The next level adds 2 per bullet, so
  // 6 * 1.25 = 7.5. The whole numbers 52 and 8 together make the 60 of the next level.
  const auto rare = Inventory().GetItemSummary(Give("PulseRifle", Rare));
  EXPECT_EQ(rare.Damage.CurrentInt(), 52);      // 52.5
  EXPECT_EQ(rare.Damage.AddNextLevelInt(), 8);  // 7.5
  // Bonus health starts at 5 and gains 1.5 for each level above the first: 5 + 2 * 1.5.
  EXPECT_EQ(rare.BonusHealth.Current, 8);
  EXPECT_FALSE(rare.Health.HasValue());

  Inventory().GetUpgradeData(RangedWeapon, Human).Level = config->Upgrades->MaxUpgradeLevel();
  // At the top level there is no next one, so the gain is zero.
  EXPECT_EQ(Inventory().GetItemSummary(Give("PulseRifle")).Damage.AddNextLevel, 0);
}

TEST_F(InventoryRules, PowerCountsEquippedGearByLevelAndStepsOfRarity) {
  // Resets the common settings to their defaults, so that the expected power does not depend on
  // the configured ones.
  config->Common->Data = {};
  Inventory().GetUpgradeData(MeleeWeapon, Robot).Level = 3;
  InventoryItem& wrench = Give("Wrench", Rare);
  // The wrench is held but not yet equipped, so only the base of 100 counts.
  EXPECT_EQ(Inventory().GetRobotPowerPoints(), 100);
  wrench.Equipped = true;
  EXPECT_EQ(Inventory().GetRobotPowerPoints(), 160);
  EXPECT_EQ(Inventory().GetHumanPowerPoints(), 100);

  const auto& service = Get<InventoryConfigService>();
  EXPECT_EQ(service.TryGetNextRarity(Epic1), Epic2);
  EXPECT_EQ(service.TryGetPreviousRarity(Legendary1), Epic3);
  // Both ends of the scale answer with nothing instead of wrapping round or staying where they
  // are.
  EXPECT_FALSE(service.TryGetNextRarity(Mythic) || service.TryGetPreviousRarity(InventoryItemRarity::Common));
}

TEST_F(InventoryRules, AnUnknownIdIsReportedEachTimeItIsLookedUp) {
  Testing::LoggedLines log;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Get<InventoryConfigService>().FindItemData("Withdrawn"), nullptr);
  const auto miss = testing::HasSubstr("Config for item with ID 'Withdrawn' not found.");
  EXPECT_THAT(log.Take(), ElementsAre(miss, miss));
}

TEST_F(InventoryRules, IdenticalItemsFormOneGroupOfJustEnoughToFuse) {
  for (int i = 0; i < 7; ++i) Give("Sabre");
  for (int i = 0; i < 3; ++i) Give("Wrench", Mythic);
  Give("Sabre", Uncommon);
  for (int i = 0; i < 2; ++i) Give("PartingGift");

  const auto& items = Save().Inventory.Items;
  // Seven copies could make two groups, but only the first three are offered. The Mythic wrenches
  // have no higher rarity to become, and the Uncommon sabre does not mix with Common ones.
  EXPECT_THAT(Inventory().GetFusingItems(kGearItemTypes), ElementsAre(ElementsAre(items[0], items[1], items[2])));
  EXPECT_FALSE(Inventory().CanFuseAIModule());
  Give("PartingGift");
  EXPECT_TRUE(Inventory().CanFuseAIModule());
}

TEST_F(InventoryRules, SkillsAreBoughtInOrderAddUpAndAreSavedAtOnce) {
  UseSmallTree();
  // Reaction has a value before any skill is bought, so the gain is measured from it.
  const float innate = Inventory().AggregateRobotSkillTreeEffects().GetValue(RobotSkillType::Reaction);
  EXPECT_FALSE(Inventory().CanUnlockRobotSkill());
  EXPECT_FALSE(Inventory().TryToPurchaseRobotSkill(0, 1, 0));
  Save().Inventory.IntelligencePoints = 100;
  EXPECT_TRUE(Inventory().CanUnlockRobotSkill());

  // Pairs of row and skill in the order of the layers: row 1 comes first, then row 2, and row 0
  // last, as it requires both.
  for (const auto& [row, skill] : {std::pair{1, 0}, {1, 1}, {1, 2}, {2, 0}, {0, 0}, {0, 1}}) {
    EXPECT_FALSE(Inventory().ArePreviousSkillsUnlocked(1, 0, 0) || Inventory().IsRobotSkillPageUnlocked(1));
    // Row 0 opens only once the rows it requires are complete, which is when the loop reaches it.
    EXPECT_EQ(Inventory().ArePreviousSkillsUnlocked(0, 0, 0), row == 0);
    EXPECT_TRUE(Inventory().ArePreviousSkillsUnlocked(0, row, skill));
    EXPECT_TRUE(Inventory().TryToPurchaseRobotSkill(0, row, skill));
    // The same skill cannot be bought twice, although there are points left for it.
    EXPECT_FALSE(Inventory().TryToPurchaseRobotSkill(0, row, skill));
  }
  EXPECT_EQ(proxy.events.front(), "AI_SKILL_UNLOCKED skill_id=walking_unlock");
  // The number counts the Reaction skills bought so far: two in the first layer, one in the second
  // and one in the last.
  EXPECT_EQ(proxy.events.back(), "AI_SKILL_UNLOCKED skill_id=reaction_upgrade_4");

  Restart();
  // Six skills at 10 each leave 40 of 100. There was no commit before the restart, so each
  // purchase must have saved itself.
  EXPECT_EQ(Save().Inventory.IntelligencePoints, 40);
  EXPECT_TRUE(Inventory().ArePreviousSkillsUnlocked(1, 0, 0) && Inventory().IsRobotSkillPageUnlocked(1));
  // The four Reaction values are 0.5, 0.5, 1 and 1, which add up to 3.
  EXPECT_EQ(Inventory().AggregateRobotSkillTreeEffects().GetValue(RobotSkillType::Reaction), innate + 3);
  EXPECT_TRUE(Inventory().HasNewUnlockedAiModuleSlots());
}

TEST_F(InventoryRules, RowsAreLayeredByWhatTheyRequireAndUnreachableOnesAreLeftOut) {
  UseSmallTree();
  const auto& rows = config->RobotSkillTree->Pages[0]->Rows;
  EXPECT_THAT(Inventory().SortRobotSkillsRows(0),
              ElementsAre(ElementsAre(rows[1]), ElementsAre(rows[2]), ElementsAre(rows[0])));
  // A requirement on another page can never be met within this one, so the row is dropped, and
  // with it the last row, which depends on it.
  rows[2]->Requires = {config->RobotSkillTree->Pages[1]->Rows[0]};
  EXPECT_THAT(Inventory().SortRobotSkillsRows(0), ElementsAre(ElementsAre(rows[1])));
  EXPECT_THAT(Inventory().SortRobotSkillsRows(-1), testing::IsEmpty());
}

TEST_F(InventoryRules, NoNumberInASaveIndexesOutOfRangeOrOverflows) {
  // Puts the extremes of int into money, levels, blueprints and skill counts, next to an unknown
  // item and a rarity that does not exist.
  Store("GameProgress.json", R"({"Inventory": {"Money": 2147483647, "IntelligencePoints": 1000,
    "Items": [{"ItemId": "Gone", "Equipped": true}, {"ItemId": "Sabre", "Rarity": 77, "Equipped": true}, {"ItemId": "PilotSuit", "Equipped": true}],
    "Upgrades": [{"ItemCategory": 2, "Owner": 0, "Level": -2147483648, "Blueprints": 2147483647},
                 {"ItemCategory": 0, "Owner": 0, "Level": 2147483647}],
    "RobotSkills": [{"SkillTreeId": "SkillRowAwakening", "SkillsUnlocked": -9}, {"SkillTreeId": "SkillRowEyes", "SkillsUnlocked": 2147483647}]}})");
  Restart();
  Inventory().AddContent({.Money = 5, .Blueprints = {{MeleeWeapon, Human, 5}}}, "test");

  const auto sabre = Inventory().GetItemSummary(*Inventory().FindEquippedItem(MeleeWeapon, Human)).ItemTypeSummary;
  EXPECT_EQ(sabre.LevelCurrent, 1);
  // The 5 added to a full purse and to full blueprints must stop at the limit and not turn
  // negative.
  EXPECT_EQ(sabre.MoneyCurrent, INT_MAX);
  EXPECT_EQ(sabre.BlueprintsCurrent, INT_MAX);
  EXPECT_EQ(Inventory().GetHumanPowerPoints(), INT_MAX);
  EXPECT_EQ(Inventory().GetItemSummary(*Save().Inventory.Items[0]).ItemTypeSummary.LevelMax, 0);
  EXPECT_FALSE(Inventory().CanFuseGear());
  EXPECT_FALSE(Inventory().AggregateRobotSkillTreeEffects().IsEnabled(RobotSkillType::UnlockWalking));
  // A count of -9 is treated as nothing learned, so the first skill is still for sale. Buying it
  // also writes the save, which the next check reads to see that the unknown item was kept.
  EXPECT_TRUE(Inventory().TryToPurchaseRobotSkill(0, 0, 0));
  EXPECT_THAT(Stored("GameProgress.json"), testing::HasSubstr("Gone"));
  // A rarity that there is none of is no number to index with: the item is read as common, and the save kept aside.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Inventory.Items[1].Rarity: expected one of 0, 100")));
}

}  // namespace
