/*
 * Runs scene objects through frames and checks the order of their callbacks, when destruction
 * takes effect, how far the clock moves and how transforms combine. Diarist writes its callbacks
 * into one shared diary, which a test reads and empties with Take between frames.
 */
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using SceneTest = Testing::EngineTest;

struct Diarist final : Component {
  // The diary is static and outlives a test, so a test empties it before it starts to compare.
  static std::string Take() { return std::exchange(diary, {}); }

  Task<> WriteLater() {
    co_await DelayFrames(3);
    Write("later");
  }

  void Write(std::string_view what) {
    diary += std::string(what) + " ";
    // The entry is written before the reaction runs, so it stays in the diary even if the reaction
    // throws.
    if (reaction) reaction(what);
  }
  void OnEnterScene() override { Write("enter"); }
  void OnCreate() override { Write("create"); }
  void OnEnable() override { Write("enable"); }
  void OnStart() override { Write("start"); }
  void OnPhysicsStep() override { Write("step"); }
  void OnFrame() override { Write("frame"); }
  void OnLateFrame() override { Write("late"); }
  void OnDisable() override { Write("disable"); }
  void OnDestroy() override { Write("destroy"); }

  static inline std::string diary;
  std::function<void(std::string_view)> reaction;
};

TEST_F(SceneTest, CallbacksFollowTheObjectsLife) {
  Diarist::Take();
  const auto parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  const auto diarist = SceneObject::Create("Child", parent)->AddComponent<Diarist>();
  RunFrame(0);
  EXPECT_EQ(Diarist::Take(), "enter ");

  parent->SetActive(true);
  // Two physics steps fit into 0.045 seconds, and OnStart comes before them.
  RunFrame(0.045);
  EXPECT_EQ(Diarist::Take(), "create enable start step step frame late ");

  diarist->SetEnabled(false);
  RunFrame(0);
  diarist->SetEnabled(true);
  Destroy(parent);
  // Destroy takes effect at the end of the frame: the reference still holds here, and the object
  // gets one more frame before it is disabled and destroyed.
  EXPECT_TRUE(diarist);
  RunFrame(0);
  EXPECT_EQ(Diarist::Take(), "disable enable frame late disable destroy ");
  EXPECT_FALSE(diarist);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfWithATaskPendingAndAnErrorSparesTheFrame) {
  const auto object = SceneObject::Create("Victim", SceneObject::Create("Root"));
  const auto diarist = object->AddComponent<Diarist>();
  diarist->WriteLater().Forget();
  diarist->reaction = [object](std::string_view what) {
    if (what != "frame") return;
    Destroy(object);
    throw InvalidOperationError("ouch");
  };
  Diarist::Take();
  // Five frames outlast the three that WriteLater waits for, so "later" would show up if the task
  // survived its component.
  for (int i = 0; i < 5; ++i) RunFrame(0);

  EXPECT_EQ(Diarist::Take(), "start frame late disable destroy ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("ouch (in Diarist of Root/Victim)")));
}

TEST_F(SceneTest, ALongFrameCatchesUpOnlySoFar) {
  RunFrame(30);
  EXPECT_FLOAT_EQ(Clock::Time(), Clock::kLongestFrame);
  EXPECT_FLOAT_EQ(Clock::RealTime(), 30);
}

TEST_F(SceneTest, TransformsComposeThroughMirrorsAndSurviveANewParent) {
  const auto parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": [-2, 2],
                                "children": {"Child": {"position": [1, 0], "rotation": 30}}})");
  Transform& child = parent->Child(0).GetTransform();
  const auto expectAt = [&](Vector2 position) {
    EXPECT_LT(Distance(child.Position(), position), 1e-4f);
    EXPECT_FLOAT_EQ(child.Rotation(), 60);
  };
  // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to (10,
  // -2). The mirror turns its 30 degrees into -30, which gives 90 - 30 = 60.
  expectAt({10, -2});
  parent->GetTransform().SetPosition({0, 0});
  expectAt({0, -2});

  EXPECT_THROW(parent->SetParent(child), ArgumentError);
  child.GetSceneObject().SetParent(nullptr);
  expectAt({0, -2});
  // Without a parent the child takes over the mirrored scale itself, so that it looks the same in
  // the world.
  EXPECT_EQ(child.LocalScale(), (Vector2{-2, 2}));
}

TEST_F(SceneTest, AMoveReachesEveryDescendantWhateverWasReadInBetween) {
  const auto root = Spawn(R"({"children": {"Arm": {"position": [1, 0], "children": {"Hand": {"position": [1, 0]}}},
                                           "Leg": {"position": [0, -1]}}})");
  Transform& arm = root->Child(0).GetTransform();
  Transform& hand = root->Child(0).Child(0).GetTransform();
  Transform& leg = root->Child(1).GetTransform();
  const auto moveRootTo = [&](Vector2 position) { root->GetTransform().SetPosition(position); };

  EXPECT_EQ(hand.Position(), (Vector2{2, 0}));
  moveRootTo({10, 0});
  EXPECT_EQ(leg.Position(), (Vector2{10, -1}));  // The arm and the hand are left unread.
  // The hand has not been read since the move to 10, and this second move must still reach it: 20
  // + 1 + 1 = 22.
  moveRootTo({20, 0});
  EXPECT_EQ(hand.Position(), (Vector2{22, 0}));
  arm.SetLocalPosition({2, 0});
  EXPECT_EQ(hand.Position(), (Vector2{23, 0}));

  // A hand that was read under the arm and then moves to the leg follows the leg.
  hand.GetSceneObject().SetParent(leg);
  // The hand kept its place at (23, 0) when it changed parents, which is (3, 1) from the leg at
  // (20, -1). With the leg at (30, -1) that gives (33, 0).
  moveRootTo({30, 0});
  EXPECT_EQ(hand.Position(), (Vector2{33, 0}));
  leg.SetLocalPosition({0, 5});
  EXPECT_EQ(hand.Position(), (Vector2{33, 6}));
}

}  // namespace
}  // namespace Engine
