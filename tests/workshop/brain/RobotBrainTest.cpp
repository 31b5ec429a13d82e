/*
 * Plays the robot's skill tree and module screens with taps and drags, then compares what they
 * show with the inventory data and with the robot that the next battle would get. The fixture can
 * write learned skills straight into the inventory, so a test can start far up the tree without
 * paying its way there. Those writes do not pass through the screens, which is why some tests
 * leave a tab and come back before they look at it. Where saving matters, a test restarts the game
 * and then asks the inventory or a newly composed battle again.
 */
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "playtest/Learning.h"
#include "workshop/gear/WorkshopTest.h"
#include "workshop/moduleslots/AiModulesSlot.h"
#include "workshop/skilltree/RobotSkillTreeScreen.h"

namespace Testing {
namespace {

using namespace Feature::RobotSkillTree;
using Engine::Scene;
using testing::ElementsAre;

class RobotBrain : public WorkshopTest {
 protected:
  const Feature::Inventory::RobotSkillsTreeConfig& Tree() {
    return *game->Service<Feature::Inventory::InventoryConfigService>().Config().RobotSkillTree;
  }

  // Sets the row's count to its full size, with no points spent and no check that earlier rows are
  // learned.
  void LearnRow(const Feature::Inventory::RobotSkillsRowConfig& row) {
    Inventory().GetRobotSkillsUnlockedInfo(row.ID()).SkillsUnlocked = static_cast<int>(row.Skills.size());
  }

  void LearnPages(int count) {
    // The count must not exceed the number of pages, because first() on a span has that as its
    // precondition. Zero is fine and learns nothing.
    for (const auto& page : std::span(Tree().Pages).first(count)) {
      for (const auto& row : page->Rows) LearnRow(*row);
    }
  }

  // Composes the payload anew on each call and returns a copy, so the answer reflects the
  // inventory at that moment and does not follow later changes.
  Feature::Gameplay::Configs::CharacterDescription RobotOfTheNextBattle() {
    auto& composer = game->Service<Feature::Composer::GameplayPayloadComposer>();
    return *composer.GetMainCampaignMissionPayload(0, 0)->CompanionDescription;
  }

  static int Page() { return Scene::Current().Find<RobotSkillTreeScreen>()->CurrentPageIndex(); }
  // Control throws when no control of that name is visible, so a false answer means that the
  // control is there and its child is inactive, either itself or through a parent.
  static bool Has(std::string_view control, std::string_view child) {
    return Control(control).object->Find(child)->IsActiveInHierarchy();
  }

  /// Each slot's module or state, and its mark.
  static std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    for (const auto& slot : Scene::Current().FindAll<Feature::AiModules::AiModulesSlot>()) {
      const std::string& state = slot->GetComponent<Common::UI::UIStateActivator>()->CurrentStateId();
      // Only an active slot has its module named; any other slot answers with its state. The marks
      // are appended afterwards, so an empty slot with the attention mark reads "Empty !".
      slots.push_back(state == "Active" ? slot->ItemShown()->ItemId : state);
      if (Has(slot->Name(), "Attention")) slots.back() += " !";
      if (Has(slot->Name(), "New")) slots.back() += " new";
    }
    return slots;
  }

  // Needs the modules tab to be open, and picks a Common copy because that is the default of Pick.
  // Closing the popup brings the slots back for the next call.
  void EquipModule(std::string_view slot, std::string_view id) {
    Press(slot);
    Pick(id);
    Press("Equip");
    Press("Close");
  }
};

TEST_F(RobotBrain, ASkillCostsWhatItShowsEvenOnADoubleTapAndChangesTheRobotForGood) {
  const int cost = Tree().Pages[0]->Rows[0]->Skills[0].Cost;
  // One purchase leaves exactly 500, so a second purchase by the second tap would show as a
  // smaller number.
  Owned().IntelligencePoints = 500 + cost;
  ASSERT_FALSE(RobotOfTheNextBattle().Config.Movement.CanMove);
  Press("Robot Brain");
  EXPECT_TRUE(Shows(std::to_string(cost)));

  DoubleTap("Learn", 10);
  EXPECT_TRUE(Shows("500"));
  Press("Skill");  // The frontmost is locked, so the next skill stays selected.
  EXPECT_TRUE(Shows("Your robot finds out what the trigger is for."));

  Restart();
  EXPECT_EQ(Owned().IntelligencePoints, 500);
  EXPECT_TRUE(RobotOfTheNextBattle().Config.Movement.CanMove);
  // Only the first skill was bought, so the robot can move but still cannot shoot.
  EXPECT_FALSE(RobotOfTheNextBattle().Config.Skills.CanShoot);
}

TEST_F(RobotBrain, NothingIsSoldOnCreditOrOnALockedPage) {
  // With the first row learned for free, the next skill is open to purchase and the single point
  // is what holds it back.
  LearnRow(*Tree().Pages[0]->Rows[0]);
  Owned().IntelligencePoints = 1;
  Press("Robot Brain");
  Press("Learn");
  EXPECT_EQ(Owned().IntelligencePoints, 1);

  // The points are raised so that having just one of them is no longer the reason for a refusal on
  // the second page.
  Owned().IntelligencePoints = 500;
  Drag(*game, {1200, 400}, {100, 400});
  game->Wait(2);
  Press(Tree().Pages[1]->Title);
  EXPECT_EQ(Page(), 1);
  Press("Skill");
  // Tap answers false instead of failing the test, which allows the absence of a usable button to
  // be checked.
  EXPECT_FALSE(Tap(*game, "Learn"));
}

TEST_F(RobotBrain, TheTreeOpensOnTheFurthestPage) {
  // The pairs are pages completed and page index opened. Completing one page opens index 1, but
  // completing all three still opens index 2, since there is no page after it. Progress adds up
  // over the rounds, so the pairs have to stay in rising order.
  for (const auto& [complete, opened] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
    LearnPages(complete);
    Press("Robot Brain");
    EXPECT_EQ(Page(), opened);
    EXPECT_EQ(Shows("LEARNED"), complete == 3);
    Press("Back");
  }
}

TEST_F(RobotBrain, TheChainStartsAfterTheHeadAndForksAroundAColumnOfRows) {
  Press("Robot Brain");
  // The first page is one row, then two that both require it, then one that requires both. The template leaves 110
  // before the 400 of the head, and its forks are 140 wide with rows 280 apart.
  using Engine::RectTransform;
  // Takes the position as the centre of the element and goes half its width to the side: -1 gives
  // the left edge and 1 the right. Scale is not included, and edges can be compared only between
  // elements with the same parent.
  const auto edge = [](const Engine::SceneObject& element, float side) {
    const RectTransform& rect = *RectTransform::Of(element);
    return rect.LocalPosition().x + side * rect.Size().x / 2;
  };
  const auto left = [&](const auto& element) { return edge(element->GetSceneObject(), -1); };
  const auto right = [&](const auto& element) { return edge(element->GetSceneObject(), 1); };
  std::map<std::pair<int, int>, Engine::Ref<RobotSkillTreeSkillNode>> nodes;
  for (const auto& node : Scene::Current().FindAll<RobotSkillTreeSkillNode>()) {
    nodes[{node->RowIndex(), node->SkillIndex()}] = node;
  }
  // The map is ordered by row and then by skill, so the entry before {row, 99} is the last skill
  // of that row. It holds for rows that exist and have at most 100 skills.
  const auto last = [&](int row) { return std::prev(nodes.upper_bound({row, 99}))->second; };

  EXPECT_FLOAT_EQ(left(nodes[{0, 0}]), 110 + 400) << "a gap and the head, with no page before";
  for (const auto& [place, node] : nodes) {
    // The two parallel rows lie at 140 and -140, which makes the 280 between them, while the
    // single rows before and after stay on the middle line.
    EXPECT_FLOAT_EQ(RectTransform::Of(*node).LocalPosition().y, place.first == 1 ? 140 : place.first == 2 ? -140 : 0);
    // Each node passes a wire on to what follows, except the last one of the final row, where the
    // chain ends.
    EXPECT_EQ(node->GetSceneObject().Find("WireOut")->IsActiveSelf(), node != last(3));
  }
  EXPECT_FLOAT_EQ(left(nodes[{1, 0}]), right(last(0)) + 140);
  // Both parallel rows begin at the same x, however long each of them is.
  EXPECT_FLOAT_EQ(left(nodes[{2, 0}]), left(nodes[{1, 0}]));

  std::vector<float> mirrored;
  for (const auto& element : nodes[{0, 0}]->GetSceneObject().Parent()->Children()) {
    // The fork that closes the column is the opening one flipped, so a negative x scale finds it
    // among the siblings of the nodes.
    if (RectTransform::Of(*element)->LocalScale().x < 0) mirrored.push_back(edge(*element, -1));
  }
  // There must be exactly one flipped fork, and it starts where the longer of the two rows ends.
  // Starting at the shorter one would lay it over the remaining skills.
  ASSERT_THAT(mirrored, ElementsAre(std::max(right(last(1)), right(last(2)))));
  EXPECT_FLOAT_EQ(left(nodes[{3, 0}]), mirrored[0] + 140);
}

TEST_F(RobotBrain, MarksPointToTheClosedTabAndToANewSlotUntilItIsVisited) {
  LearnPages(1);
  Owned().IntelligencePoints = 500;
  Give({"GrudgeList"});
  Press("Robot Brain");
  Press("Learn");
  // The first purchase opens no slot, so neither tab is marked although a module is owned.
  EXPECT_FALSE(Has("Skills", "Attention"));
  EXPECT_FALSE(Has("Modules", "Attention"));
  Press("Learn");  // The second slot.
  EXPECT_TRUE(Has("Modules", "Attention"));

  Give({.ItemId = "DeepBreath", .IsNew = true});
  Press("AI Modules");
  EXPECT_TRUE(Has("Skills", "Attention"));
  EXPECT_FALSE(Has("Modules", "Attention"));
  // The new module is announced on the first empty slot, while the slot that was just opened
  // carries the attention mark.
  EXPECT_THAT(Slots(), ElementsAre("Empty new", "Empty !", "Locked"));

  EquipModule("Slot2", "DeepBreath");
  // The module was equipped through Slot2 but appears in the first place, because the slots are
  // filled from the left. Slot2 has also lost its mark by being visited.
  EXPECT_THAT(Slots(), ElementsAre("DeepBreath", "Empty", "Locked"));
  Press("Skills");
  EXPECT_FALSE(Has("Modules", "Attention"));
}

TEST_F(RobotBrain, ModulesNeverExceedTheOpenSlotsAndReachTheBattleAfterARestart) {
  LearnPages(2);
  Press("Robot Brain");
  Press("AI Modules");
  // Two slots are open by now, but without any module there is nothing to choose, so even the
  // first cannot be pressed.
  EXPECT_FALSE(Control("Slot1").isInteractable);
  EXPECT_FALSE(Tap(*game, "FuseButton"));

  for (const char* id : {"GrudgeList", "DeepBreath", "ScrapMagnet"}) Give({id});
  // Going to the other tab and back makes the slots take in the modules that were just given.
  Press("Skills");
  Press("AI Modules");
  EquipModule("Slot1", "GrudgeList");
  EquipModule("Slot2", "DeepBreath");
  EquipModule("Slot1", "ScrapMagnet");
  EXPECT_FALSE(Control("Slot3").isInteractable);
  // Replacing the module in Slot1 removes GrudgeList, moves DeepBreath up to the first place and
  // puts ScrapMagnet after it.
  EXPECT_THAT(Slots(), ElementsAre("DeepBreath", "ScrapMagnet", "Locked"));

  Restart();
  EXPECT_THAT(Copies("GrudgeList"), ElementsAre("Common"));
  EXPECT_EQ(RobotOfTheNextBattle().AIModules.size(), 2u);
}

TEST_F(RobotBrain, ALockedSlotNamesTheOneSkillThatOpensItAndItsPage) {
  const auto& config = game->Service<Feature::Inventory::InventoryConfigService>();
  Press("Robot Brain");
  for (const std::string slot : {"Slot2", "Slot3"}) {
    Press("Skills");
    Press("AI Modules");
    // The digit in the name gives the index: '2' - '1' is 1, the second slot.
    ASSERT_THAT(Slots()[slot.back() - '1'], testing::StartsWith("Locked"));
    const std::string hint = Control(slot).object->Find("Locked/Hint")->GetComponent<Engine::Text>()->GetText();
    // The SKILLS screen tells its skills apart by the page that they are on, whose title it shows.
    std::vector<std::pair<const Feature::Inventory::RobotSkillsRowConfig*, int>> named;
    for (const auto& page : Tree().Pages) {
      for (const auto& row : page->Rows) {
        for (int skill = 0; skill < static_cast<int>(row->Skills.size()); ++skill) {
          const auto* data = config.FindRobotSkillTypeData(row->Skills[skill].Type);
          // Builds the hint that each skill would give and collects those that match, so a title
          // that occurs twice on one page would be found twice and fail the size check.
          if (hint == Engine::Format("Needs skill: {0}\non the {1} page", data->Title, page->Title)) {
            named.emplace_back(row.get(), skill);
          }
        }
      }
    }
    ASSERT_THAT(named, testing::SizeIs(1)) << hint;
    auto& learned = Inventory().GetRobotSkillsUnlockedInfo(named[0].first->ID()).SkillsUnlocked;
    // A skill at index 2 needs a count of 3. The maximum keeps a higher count that the row may
    // already have from the previous slot.
    learned = std::max(learned, named[0].second + 1);
  }
  Press("Skills");
  Press("AI Modules");
  EXPECT_THAT(Slots(), ElementsAre("Empty", "Empty !", "Empty !"));
}

TEST_F(RobotBrain, TheBackgroundFollowsTheChainAndWrapsByWholeTiles) {
  Press("Robot Brain");
  const auto background = Scene::Current().Find<Feature::RobotBrain::ParallaxBackground>();
  const auto x = [&] { return Engine::RectTransform::Of(*background).AnchoredPosition().x; };
  const float tile = 480;
  background->MoveX(10);
  EXPECT_FLOAT_EQ(x(), 10 - tile);
  background->MoveX(-2 * tile);
  // From -470 the move leads to -1430, and one tile of 480 added back gives -950.
  EXPECT_FLOAT_EQ(x(), 10 - 2 * tile);

  // Returns the background to zero so that its position can be compared directly with that of the
  // content.
  background->MoveX(-x());
  Drag(*game, {900, 400}, {700, 400});
  game->Wait(3);
  const float scrolled = Scene::Current().Find<Engine::ScrollView>()->Content()->AnchoredPosition().x;
  EXPECT_LT(scrolled, -200);
  // The background moves at 0.3 of the chain's speed: content at -300 puts it near -90. That stays
  // within one tile, so no wrapping disturbs the comparison.
  EXPECT_NEAR(x(), scrolled * 0.3f, 1);
}

TEST_F(RobotBrain, TheBotLearnsTheWholeTreeFusesAndFillsEverySlot) {
  Owned().IntelligencePoints = 100'000;
  // Three equal copies fuse into one of the next rarity, so ten Common become three Uncommon and
  // one spare, and then one Rare. The other two kinds are too few to fuse and fill the remaining
  // slots.
  Give({"GrudgeList"}, 10);
  Give({"ScrapMagnet"}, 2);
  Give({"DeepBreath", Rarity::Uncommon});
  SpendInRobotBrain(*game);

  Restart();
  EXPECT_FALSE(Inventory().CanUnlockRobotSkill());
  EXPECT_TRUE(Owned().AiModuleFusingUnlocked);
  EXPECT_THAT(Copies("GrudgeList"), testing::Contains("Rare equipped"));
  EXPECT_EQ(RobotOfTheNextBattle().AIModules.size(), 3u);
}

}  // namespace
}  // namespace Testing
