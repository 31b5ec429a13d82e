/*
 * Plays the first run of the game through touches and waited frames, and checks what the screen,
 * the game state and the data folder show for it. The RobotAssembly fixture jumps straight to the
 * assembly screen, where its tests drag parts by name and tap messages away. The FirstRun tests
 * start from an empty data folder and go through the fight as well, reading results once the game
 * is closed. The parameterised test at the end samples text areas frame by frame at three screen
 * sizes, to compare hints with banners.
 */
#include <map>
#include <sstream>

#include "gmock/gmock.h"

#include "battle/hud/MasteryRewardsVisuals.h"
#include "campaign/tutorial/MessagePanel.h"
#include "campaign/tutorial/RobotAssemblyView.h"
#include "campaign/tutorial/TutorialLevel.h"
#include "campaign/tutorial/TutorialRobotPart.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "playtest/Assembly.h"
#include "playtest/Monkey.h"
#include "playtest/Play.h"
#include "playtest/Playtest.h"
#include "support/Interface.h"

namespace {

using namespace Engine;
using namespace Feature::Tutorial;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// At this size a pixel is a unit of the assembly area.
class RobotAssembly : public testing::Test, public Playtest {
 protected:
  // Both lookups search the current scene, so they come after the wait for the assembly state. The
  // references then serve the whole test.
  RobotAssembly() : Playtest({.size = {1920, 1080}}) {
    Until("GameplayState");
    Navigation().MoveToTutorialRobotAssembly();
    Until("TutorialRobotAssemblyState");
    view = Scene::Current().Find<RobotAssemblyView>();
    message = Scene::Current().Find<MessagePanel>();
  }

  // Errors are taken after closing, so one raised by the shutdown fails the test too.
  void TearDown() override {
    Close();
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }

  // The tap waits until the panel allows it. A failed ASSERT leaves just this helper, so the
  // calling test records the failure and runs on.
  void Dismiss() {
    ASSERT_TRUE(WaitUntil([this] { return message->CanHide(); }, 10));
    RunFrame();
    TapAt(*this, OnScreen(*message));
  }

  void StartAssembly() {
    Dismiss();
    ASSERT_TRUE(WaitUntil([this] { return HasAny(view->CurrentStep(), TutorialStep::StartAssembly); }, 10));
  }

  // Looks the part up afresh at each call. The name must be a child of Area/Robot, since the
  // result of Find is dereferenced unchecked.
  TutorialRobotPart& Part(const std::string& name) const {
    return *view->GetSceneObject().Find("Area/Robot/" + name)->GetComponent<TutorialRobotPart>();
  }

  // Drags from where the part is now to its target, shifted by miss in pixels, and then asks the
  // part itself. A part that was refused or let go too far away gives false.
  bool Install(const std::string& name, Vector2 miss = {}) {
    Drag(*this, OnScreen(Part(name)), OnScreen(Part(name).Target()) + miss);
    return Part(name).IsInstalled();
  }

  bool ShowsHand() const { return view->GetSceneObject().Find("Area/Hand")->IsActiveSelf(); }

  Ref<RobotAssemblyView> view;
  Ref<MessagePanel> message;
};

TEST_F(RobotAssembly, AMessageIsTypedOutAndCannotBeSkippedNorPartsMovedBeforeItIsRead) {
  Wait(0.5);
  // A sample of the half-typed text, to compare with later.
  const std::string begun = VisibleTexts().at(0);
  EXPECT_FALSE(Install("Head"));
  Wait(2);
  // StartsWith alone would also pass if the typing had stalled, so the text must differ from the
  // sample as well.
  EXPECT_THAT(VisibleTexts().at(0), testing::AllOf(testing::StartsWith(begun), testing::Ne(begun)));
  EXPECT_TRUE(message->CanHide());
  EXPECT_FALSE(ShowsHand());

  Dismiss();
  // A bracket would mean that markup shows as text. A half-typed tag may last a single frame,
  // hence the check in each one.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrame();
    EXPECT_THAT(VisibleTexts(), testing::Each(testing::Not(HasSubstr("<"))));
  }
}

TEST_F(RobotAssembly, APartSnapsInOnlyNearItsPlaceAndTheHandShowsUntilOneHas) {
  StartAssembly();
  const Vector2 home = OnScreen(Part("Head"));
  const float tilt = Part("Head").GetTransform().LocalRotation();
  EXPECT_TRUE(ShowsHand());

  // The tilt fades with the distance covered: at half of the way, half of it is left.
  const Vector2 halfway = Lerp(home, OnScreen(Part("Head").Target()), 0.5f);
  InputFeed::TouchDown(1, home);
  RunFrame();
  InputFeed::TouchMove(1, halfway);
  RunFrame();
  EXPECT_FALSE(ShowsHand());
  EXPECT_NEAR(Part("Head").GetTransform().LocalRotation(), tilt / 2, 0.1f);

  TapAt(*this, {10, 10});  // A second finger makes the first let go.
  EXPECT_EQ(OnScreen(Part("Head")), home);
  EXPECT_TRUE(ShowsHand());
  // The first finger is still down for the input, though it holds nothing. Lifting it gives the
  // next drag a clean start.
  InputFeed::TouchUp(1, halfway);
  RunFrame();

  // The reach lies between 149 and 151 units. A miss returns the part to its exact place and tilt,
  // and a hit within reach installs it.
  EXPECT_FALSE(Install("Head", {151, 0}));
  EXPECT_EQ(OnScreen(Part("Head")), home);
  EXPECT_EQ(Part("Head").GetTransform().LocalRotation(), tilt);
  EXPECT_TRUE(Install("Head", {149, 0}));
  EXPECT_TRUE(Part("Head").Target().GetSceneObject().IsActiveSelf());
  EXPECT_FALSE(ShowsHand());
}

TEST_F(RobotAssembly, TheCoreGoesInLastAndTheTutorialEndsAfterTheLoadingAndTheLastMessage) {
  StartAssembly();
  // The core is tried before each of the others, so it is refused with zero to four parts in
  // place.
  for (const char* name : {"Legs", "Torso", "LeftArm", "RightArm", "Head"}) {
    EXPECT_FALSE(Install("Core"));
    EXPECT_TRUE(Install(name));
  }
  Dismiss();
  Wait(0.4);
  EXPECT_TRUE(Install("Core"));  // Cuts the message that asks for it short.
  Dismiss();
  Wait(3.5);
  EXPECT_THAT(VisibleTexts(), Contains("LOADING MIND..."));
  EXPECT_TRUE(message->IsHidden());
  // Time alone does not end the tutorial: the state holds until the last message is tapped away.
  Wait(10);
  EXPECT_EQ(State(), "TutorialRobotAssemblyState");
  Dismiss();
  Until("MainMenuState");
}

/// The values of one parameter in the analytics that a closed game has left.
std::vector<std::string> Reported(const TempFolder& data, std::string_view event, std::string_view parameter) {
  std::vector<std::string> values;
  // The file holds one JSON object a line, and the values keep the order of the lines.
  std::istringstream lines(data.Read("outbox/product-analytics.jsonl"));
  for (std::string text; std::getline(lines, text);) {
    const Json line = Json::Parse(text);
    const std::string* name = line["event"].AsString();
    // Lines with another event, or none, are skipped. A matching event must have the parameter as
    // a string, since it is dereferenced unchecked.
    if (name && *name == event) values.push_back(*line["parameters"][parameter].AsString());
  }
  return values;
}

TEST(FirstRun, LeadsThroughBothTutorialsOnceAndReportsEachStep) {
  // Declared outside the inner scope, so the folder outlives the first game and the second can
  // start from what it saved.
  const TempFolder data;
  {
    Playtest game({.dataFolder = data.Path()});
    game.Run("until GameplayState\nwait 1");
    EXPECT_THAT(VisibleTexts(), Contains("DRAG ANYWHERE TO MOVE"));
    game.Run("fight\nuntil TutorialRobotAssemblyState");
    AssembleRobot(game);
    game.Until("MainMenuState");
    game.Close();
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
  }
  EXPECT_THAT(Reported(data, "TUTORIAL_STEP_COMPLETED", "step_id"),
              ElementsAre("robot_fight_1", "robot_fight_2", "robot_fight_3", "robot_legs", "robot_left_arm",
                          "robot_right_arm", "robot_torso", "robot_head", "robot_core"));
  EXPECT_THAT(Reported(data, "TUTORIAL_DIALOGUE_SHOWN", "id"), testing::SizeIs(6));
  // With no input at all, the second start must reach the menu, which it can do only if no
  // tutorial comes up again.
  Playtest({.dataFolder = data.Path()}).Until("MainMenuState");
}

TEST(FirstRun, TheBotReachesTheTowerAndCarriesOnWhereverAMonkeyLeavesTheGame) {
  using Feature::Gameplay::Configs::GameMode;
  Playtest game;
  std::ostringstream table;
  Play(game, GameMode::RadiationZone, 1, table);
  EXPECT_THAT(table.str(), testing::ContainsRegex("^tutorial +won.*\ncampaign 1-1 +won.*tower 1-1 +won"));
  // Nothing resets the game between the monkey and the next Play, which has to find its way from
  // whatever screen is open.
  Monkey(game, 400);
  Play(game, GameMode::RadiationZone, 1, table);
  EXPECT_EQ(game.State(), "MainMenuState");
  game.Close();
  EXPECT_EQ(game.UnhandledExceptionCount(), 0);
}

/// A feat can come at any moment of the first battle, and a hint must still be read beside it.
class TutorialHints : public testing::TestWithParam<Vector2Int> {};

TEST_P(TutorialHints, StayClearOfAFeatsBanner) {
  using Feature::Gameplay::MasteryRewardType;
  Playtest game({.size = GetParam()});
  game.Until("GameplayState");
  const Ref<Feature::Gameplay::MasteryRewardsVisuals> feats =
      Scene::Current().Find<Feature::Gameplay::MasteryRewardsVisuals>();
  // One after another, over the whole of the hints.
  for (const MasteryRewardType feat :
       {MasteryRewardType::QuickDisposal, MasteryRewardType::DoubleKill, MasteryRewardType::MultiKill,
        MasteryRewardType::Vengeance, MasteryRewardType::MeleeSlaughter}) {
    feats->ShowReward(feat);
  }
  std::map<std::string, Rect> banner;
  std::map<std::string, Rect> hints;
  for (int frame = 0; frame < 1200; ++frame) {
    for (const VisibleText& text : VisibleTextsWithAreas()) {
      // A text keeps the area where it was first seen, as emplace ignores later ones.
      if (text.object->IsWithin(feats->GetSceneObject())) banner.emplace(text.text, text.area);
      if (text.object->GetComponentInParent<Feature::Tutorial::TutorialLevelElements>())
        hints.emplace(text.text, text.area);
    }
    game.RunFrame();
  }
  // The counts guard the loops below, which would pass without a single comparison if a map were
  // empty.
  ASSERT_THAT(banner, testing::SizeIs(10));
  ASSERT_THAT(hints, testing::SizeIs(3));
  // Every hint is compared with every banner text, even if the two were not on screen together.
  for (const auto& [hint, area] : hints) {
    for (const auto& [feat, featArea] : banner) EXPECT_FALSE(area.Overlaps(featArea)) << hint << " under " << feat;
  }
  game.Close();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, TutorialHints,
                         testing::Values(Vector2Int{1440, 1080}, Vector2Int{1920, 1080}, Vector2Int{2520, 1080}),
                         [](const testing::TestParamInfo<Vector2Int>& info) {
                           // Test names take letters, digits and underscores, so 1440 by 1080
                           // becomes At1440x1080.
                           return Format("At{0}x{1}", info.param.x, info.param.y);
                         });

}  // namespace
