/*
 * Checks what the module popups do to the inventory when modules are equipped, unequipped and
 * fused, including saves that the screens alone would not produce. Modules are put into the
 * inventory in a chosen order and state, then the popups are opened from the robot's screen and
 * the copies are read back.
 */
#include "workshop/fusing/AiModulesFuseScreen.h"
#include "workshop/gear/WorkshopTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class ModulePopups : public WorkshopTest {
 protected:
  void OpenModules() {
    Press("Robot Brain");
    Press("AI Modules");
  }

  void OpenEverySlot() {
    for (const auto& page :
         game->Service<Feature::Inventory::InventoryConfigService>().Config().RobotSkillTree->Pages) {
      for (const auto& row : page->Rows) {
        Inventory().GetRobotSkillsUnlockedInfo(row->ID()).SkillsUnlocked = static_cast<int>(row->Skills.size());
      }
    }
  }
};

TEST_F(ModulePopups, ASecondCopyTakesThePlaceOfTheFirstAndUnequippingIsSaved) {
  OpenEverySlot();
  Give({.ItemId = "GrudgeList", .Equipped = true});
  Give({.ItemId = "DeepBreath", .Equipped = true});
  Give({.ItemId = "GrudgeList", .Rarity = Rarity::Rare, .IsNew = true});
  OpenModules();
  // The third slot is free, but one kind may be worn only once, so the Rare copy replaces the
  // Common one in its own place.
  Press("Slot3");
  Pick("GrudgeList", Rarity::Rare);
  Press("Equip");
  EXPECT_THAT(Copies("GrudgeList"), ElementsAre("Common", "Rare equipped"));
  EXPECT_THAT(Copies("DeepBreath"), ElementsAre("Common equipped"));

  Pick("DeepBreath");
  Press("Unequip");
  Restart();
  EXPECT_THAT(Copies("DeepBreath"), ElementsAre("Common"));
}

TEST_F(ModulePopups, EquippingTrimsASaveThatHoldsMoreThanTheSlots) {
  // No skill is learned here, so three equipped modules are more than the slots that are open.
  // Equipping a fourth must leave it as the only one.
  for (const char* id : {"GrudgeList", "DeepBreath", "SilverTongue"}) Give({.ItemId = id, .Equipped = true});
  Give({"ScrapMagnet"});
  OpenModules();
  Press("Slot1");
  Pick("ScrapMagnet");
  Press("Equip");
  const auto type = Feature::Inventory::kAiModuleItemTypes[0];
  EXPECT_THAT(Inventory().EquippedItems(type.Category, type.Owner).ToList(), ElementsAre(Owned().Items.back()));
}

TEST_F(ModulePopups, FusingKeepsTheNewMarkAndAnUnknownItemDoesNotCrashTheResult) {
  Give({"GrudgeList"}, 5);
  // The third of the five copies, and thus the last of the group that fuses first. Its mark has to
  // pass to the result.
  Owned().Items[Owned().Items.size() - 3]->IsNew = true;
  Give({"GrudgeList"});
  OpenModules();
  Press("FuseButton");
  DoubleTap("FuseRow", 0);
  EXPECT_TRUE(Shows("Grudge List") && Shows("Uncommon"));

  Engine::Scene::Current().Find<Feature::AiModules::AiModulesFuseResultScreen>()->ShowItem({"Withdrawn", Rarity::Rare});
  EXPECT_TRUE(Shows("Rare"));

  Restart();
  EXPECT_THAT(Copies("GrudgeList"), ElementsAre("Uncommon new", "Common", "Common", "Common"));
}

}  // namespace
}  // namespace Testing
