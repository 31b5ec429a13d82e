/*
 * Works through the gear screen and its item and fusing popups as a player would, then checks the
 * texts on screen against the inventory. Items, money and blueprints are put into the inventory
 * directly, and the screens are then opened by tapping. Repeated taps get special attention, with
 * the second tap sent a few frames after the first or with none between. Several tests end with a
 * restart, after which the state is read again from the save.
 */
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/render/Screen.h"
#include "playtest/Spending.h"
#include "support/LoggedLines.h"
#include "workshop/gear/WorkshopTest.h"
#include "workshop/menucommon/CharacterPreview.h"

namespace Testing {
namespace {

using namespace Feature::Inventory;
using testing::ElementsAre;

class GearScreens : public WorkshopTest {
 protected:
  // Looked up on every call, so an assertion after Restart reads the reloaded data and not a
  // reference from before.
  InventoryItemTypeUpgrades& Guns() {
    return Inventory().GetUpgradeData(InventoryItemCategory::RangedWeapon, InventoryItemOwner::Human);
  }

  // Reads the weapon from the figure itself, as the first child of its ranged container, so it
  // shows what is drawn and not just what is marked as equipped.
  static std::string HeldGun() {
    const auto figure = Engine::Scene::Current().Find<Feature::MenuCommon::CharacterPreviewCostume>();
    return figure->RangedWeaponContainer().GetSceneObject().Child(0).Name();
  }
};

TEST_F(GearScreens, EquippingChangesTheFigureAndTheNextBattleAndSurvivesARestart) {
  Give({"Railgun", Rarity::Rare});
  Press("Gear");
  // The PulseRifle comes with the starting gear, so only the Railgun had to be given. Equipping it
  // second also proves that the first gun is taken off.
  for (const auto& [id, rarity] : {std::pair{"PulseRifle", Rarity::Common}, {"Railgun", Rarity::Rare}}) {
    Press("HumanRangedWeapon");
    Pick(id, rarity);
    Press("Equip");
    Press("Close");
    EXPECT_THAT(HeldGun(), testing::HasSubstr(id));
    EXPECT_TRUE(Shows(std::to_string(Inventory().GetHumanPowerPoints())));
  }

  Restart();
  EXPECT_THAT(Copies("PulseRifle"), ElementsAre("Common"));
  EXPECT_THAT(Copies("Railgun"), ElementsAre("Rare equipped"));
  const auto battle = game->Service<Feature::Composer::GameplayPayloadComposer>().GetMainCampaignMissionPayload(0, 0);
  EXPECT_EQ(battle->MainCharacterDescription->RangedWeapon->Prefab.Key(), "WeaponRailgun");
}

TEST_F(GearScreens, AnUpgradeSpendsWhatItShowsAndADoubleTapNoMore) {
  Owned().Money = 500;
  Guns().Blueprints = 3;
  Press("Gear");
  Press("HumanRangedWeapon");
  DoubleTap("Equip", 5);
  EXPECT_TRUE(Shows("Level 1") && Shows("3/2") && Shows("60"));

  // The first upgrade takes 60 of 500 money and 2 of 3 blueprints. The next one asks for 100 and
  // 3, so the 440 left would pay for it but the single blueprint does not.
  DoubleTap("Upgrade", 0);
  EXPECT_TRUE(Shows("Level 2") && Shows("1/3") && Shows("100"));
  EXPECT_FALSE(Control("Upgrade").isInteractable);

  Restart();
  EXPECT_EQ(std::tuple(Owned().Money, Guns().Blueprints, Guns().Level), std::tuple(440, 1, 2));
}

TEST_F(GearScreens, FusingLeavesOneItemOfTheNextRarityEquippedAndADoubleTapFusesOnce) {
  Give({.ItemId = "Railgun", .IsNew = true});
  Give({.ItemId = "Railgun", .Equipped = true});
  // Makes six copies in all, enough for two fusions of three. The new and the equipped copy come
  // first and so belong to the first group.
  Give({"Railgun"}, 4);
  Press("Gear");
  Press("FuseButton");
  DoubleTap("FuseRow", 0);
  // The result takes over the equipped state of its group and stands before the three copies left,
  // without a new mark.
  EXPECT_THAT(Copies("Railgun"), ElementsAre("Uncommon equipped", "Common", "Common", "Common"));
  EXPECT_TRUE(Shows("Uncommon"));

  Press("Background");
  DoubleTap("FuseRow", 12);
  EXPECT_TRUE(Shows("FUSED!")) << "the second tap must not dismiss the result";
  Press("Background");
  EXPECT_TRUE(Shows("NOTHING TO FUSE"));

  Restart();
  // The second result is not equipped, since none of its three copies was.
  EXPECT_THAT(Copies("Railgun"), ElementsAre("Uncommon equipped", "Uncommon"));
  Press("Gear");
  EXPECT_THAT(Control("FuseButton").texts, ElementsAre("FUSE")) << "it stays unlocked, without its mark";
}

TEST_F(GearScreens, ARowWhoseItemsHaveGoneFusesNothing) {
  Give({"Railgun"}, 3);
  Press("Gear");
  Press("FuseButton");
  // Takes a copy away behind the open popup, whose row still counts three. The fusion must then
  // stop before it consumes the two that remain.
  Owned().Items.pop_back();
  LoggedLines log;
  Press("FuseRow");
  EXPECT_THAT(Copies("Railgun"), ElementsAre("Common", "Common"));
  EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("'Railgun' is not present in inventory")));
}

TEST_F(GearScreens, TheBackKeyClosesTheResultThenThePopupThenTheScreen) {
  Give({"Railgun"}, 3);
  for (const char* button : {"Gear", "FuseButton", "FuseRow"}) Press(button);
  // The texts are listed from the topmost layer down, and each press of the key may remove only
  // one of them.
  for (const char* text : {"FUSED!", "FUSE GEAR", "PILOT"}) {
    EXPECT_TRUE(Shows(text)) << text;
    PressKey(*game, Engine::Key::Escape);
    game->Wait(1);
    EXPECT_FALSE(Shows(text)) << text;
  }
  EXPECT_EQ(game->State(), "MainMenuState");
}

TEST_F(GearScreens, TheNewMarkGivesWayToTheUpgradeMarkWhichGoesWithTheMoney) {
  Give({.ItemId = "Railgun", .IsNew = true});
  // Exactly the price of the first upgrade, with blueprints to spare, so that after one upgrade
  // only the money is missing.
  Owned().Money = 60;
  Guns().Blueprints = 50;
  Press("Gear");
  EXPECT_FALSE(Shows("FUSE"));
  EXPECT_FALSE(Control("HumanBracelet").isInteractable);
  // The upgrade is already affordable, yet the new item is what the button announces.
  EXPECT_THAT(Control("HumanRangedWeapon").texts, ElementsAre("NEW"));

  Press("HumanRangedWeapon");
  Pick("PulseRifle");
  Pick("Railgun");
  Press("Equip");
  Press("Close");
  EXPECT_THAT(Control("HumanRangedWeapon").texts, ElementsAre("LV. 1", "!"));

  for (const char* button : {"HumanRangedWeapon", "Upgrade", "Close"}) Press(button);
  EXPECT_THAT(Control("HumanRangedWeapon").texts, ElementsAre("LV. 2"));
}

TEST_F(GearScreens, AListOfFiveHundredIsSortedDrawsOnlyWhatIsInViewAndScrollsToItsEnd) {
  // With the Railgun and the PulseRifle owned from the start this makes 500. The Railgun is added
  // last, so seeing it without scrolling depends on the sorting.
  Give({"Scattergun", Rarity::Rare}, 498);
  Give({"Railgun", Rarity::Rare});
  Press("Gear");
  Press("HumanRangedWeapon");
  EXPECT_TRUE(Shows("Railgun"));
  EXPECT_LT(Engine::Scene::Current().FindAll<Card>().size(), 20u);

  const Engine::Vector2 screen = Engine::Screen::Size();
  for (int flick = 0; flick < 100; ++flick) {
    Drag(*game, screen * Engine::Vector2(0.2f, 0.15f), screen * Engine::Vector2(0.2f, 0.95f), 4);
    game->Wait(0.1);
  }
  game->Wait(2);
  // The only Common gun is sorted to the end, and Pick finds only cards in view, so this fails
  // unless the list really scrolled all the way.
  Pick("PulseRifle");
  EXPECT_TRUE(Shows("Pulse Rifle"));
}

TEST_F(GearScreens, ItemsThatTheCatalogueLacksStayInTheSaveAndOffTheScreens) {
  Give({.ItemId = "Withdrawn", .Equipped = true, .IsNew = true}, 3);
  Give({"Sabre"}, 2);
  SpendInWorkshop(*game);
  // Three equal copies would normally fuse, but an item without data is neither fused nor removed.
  EXPECT_THAT(Copies("Withdrawn"), testing::SizeIs(3));
  // The two given copies and the one from the starting gear make the three that a fusion takes.
  EXPECT_THAT(Copies("Sabre"), ElementsAre("Uncommon equipped"));
}

TEST_F(GearScreens, TheBotFusesWearsTheBestAndUpgradesToTheTop) {
  Give({"Minigun"}, 9);
  Owned().Money = 10'000;
  Guns().Blueprints = 500;
  SpendInWorkshop(*game);
  // Nine Common copies become three Uncommon and those one Rare, with nothing left over.
  EXPECT_THAT(Copies("Minigun"), ElementsAre("Rare equipped"));
  EXPECT_EQ(Guns().Level, 10);

  Press("Gear");
  Press("HumanRangedWeapon");
  EXPECT_TRUE(Shows("MAX LEVEL"));
  EXPECT_FALSE(Shows("UPGRADE"));
}

}  // namespace
}  // namespace Testing
