/*
 * Checks the helpers for ropes, curves, lists, child objects and clips against values that can be
 * worked out by hand. Each test stands alone and includes an edge case, such as a rope that cannot
 * reach, too few points, an empty list or a missing clip.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/utilities/AnimationExtensions.h"
#include "framework/utilities/BezierPath.h"
#include "framework/utilities/CatenaryOperations.h"
#include "framework/utilities/IListExtensions.h"
#include "framework/utilities/TransformExtensions.h"
#include "support/EngineTest.h"

namespace Common::UtilitiesExtensions {
namespace {

using namespace Engine;
using namespace CatenaryOperations;
using testing::ElementsAre;

using UtilitiesTest = Testing::EngineTest;

TEST_F(UtilitiesTest, ARopeHangsThroughBothEndsAtItsLength) {
  const struct {
    Vector2 from, to;
    // Each length exceeds the straight distance, for example 6 against about 4.47 for the third
    // rope. That one also runs from right to left, and the second is the first moved by 2.
    float length;
  } ropes[] = {{{0, 0}, {4, 0}, 5}, {{-2, 0}, {2, 0}, 5}, {{3, 2}, {-1, 0}, 6}, {{-6, 1}, {-3, 0}, 9}};
  for (const auto& [from, to, length] : ropes) {
    SCOPED_TRACE(from.x);
    const Catenary rope = DetermineCatenaryParameters(from, to, length);
    const auto height = [&](float x) { return CatenaryValue(x, rope.a, rope.offset.x, rope.offset.y); };
    EXPECT_NEAR(height(from.x), from.y, 0.05f);
    EXPECT_NEAR(height(to.x), to.y, 0.05f);
    // An arch bending upwards could meet both ends at the same length, so the middle must also lie
    // below the lower end.
    EXPECT_LT(height((from.x + to.x) / 2), std::min(from.y, to.y));
    EXPECT_NEAR(CatenaryLength(from, to, rope.a, rope.offset), length, 0.01f);
  }
}

TEST_F(UtilitiesTest, ARopeThatIsTooShortIsReported) {
  std::vector<std::string> lines;
  const Log::Observer observer([&](LogKind, std::string_view line) { lines.emplace_back(line); });
  DetermineCatenaryParameters({0, 0}, {4, 0}, 3);
  EXPECT_THAT(lines, testing::Contains("Something is wrong with rope configuration! (3)"));
}

TEST_F(UtilitiesTest, BezierSamplesStopOneStepShortOfTheEnd) {
  const std::vector<Vector3> path = {{0, 0, 0}, {10, 8, 0}, {20, 8, 0}, {30, 0, 0}};
  std::vector<Vector3> samples;
  BezierPath::CalculateNoAlloc(path, samples, 10);
  ASSERT_EQ(samples.size(), 30u);
  // The control points are evenly spaced in x, so x is 30t and sample i has t = i / 30; the last
  // one is at 29. At t = 0.5, y is 0.375 * 8 + 0.375 * 8 = 6.
  for (int i = 0; i < 30; ++i) EXPECT_NEAR(samples[i].x, i, 1e-3f);
  EXPECT_NEAR(samples[15].y, 6, 1e-3f);

  // Two points make no cubic curve, and the 30 samples of the previous call must not be left
  // behind.
  BezierPath::CalculateNoAlloc(std::span(path).first(2), samples, 10);
  EXPECT_TRUE(samples.empty());
}

TEST_F(UtilitiesTest, RandomPicksCoverTheListAndSurviveAnEmptyOne) {
  std::vector<int> list = {1, 2, 3};
  std::set<int> taken;
  for (int i = 0; i < 100; ++i) taken.insert(IListExtensions::TakeRandom(list));
  EXPECT_THAT(taken, ElementsAre(1, 2, 3));

  // A multiset keeps duplicates, so a number handed out twice would show. The fourth cut meets an
  // empty list and yields 0.
  std::multiset<int> cut;
  for (int i = 0; i < 4; ++i) cut.insert(IListExtensions::CutRandom(list));
  EXPECT_THAT(cut, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(IListExtensions::TakeRandom(list), 0);
}

TEST_F(UtilitiesTest, ChildrenAreReorderedAndDestroyedLaterOrAtOnce) {
  const auto parent = Spawn(R"({"children": {"C": {"SpriteRenderer": {}},
      "A": {"SpriteRenderer": {}, "active": false}, "B": {"SpriteRenderer": {}}}})");
  TransformExtensions::ReorderChildren<SpriteRenderer>(parent, [](auto& a, auto& b) { return a.Name() < b.Name(); });
  EXPECT_EQ(parent->Child(0).Name() + parent->Child(1).Name() + parent->Child(2).Name(), "ABC");

  TransformExtensions::DestroyChildren(parent);
  // The children are still counted until the frame has run, whereas the immediate variant below
  // needs no frame.
  EXPECT_EQ(parent->ChildCount(), 3);
  RunFrame();
  EXPECT_EQ(parent->ChildCount(), 0);

  SceneObject::Create("D", parent);
  TransformExtensions::DestroyChildrenImmediate(parent);
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(UtilitiesTest, SetAndAutoPlayPlaysAtTheSpeedAndIgnoresAMissingClip) {
  const auto source = Spawn(R"({"ClipPlayer": {"clip": {"tracks": {"position.x": [[0, 0], [1, 8]]}}}})");
  const auto player = SceneObject::Create("Player")->AddComponent<ClipPlayer>();
  EXPECT_TRUE(AnimationExtensions::SetAndAutoPlay(*player, source->GetComponent<ClipPlayer>()->Clip(), 2));
  EXPECT_FALSE(AnimationExtensions::SetAndAutoPlay(*player, nullptr, 1));
  Wait(0.25);
  // The clip moves 8 units in one second, so 0.25 s at double speed gives 4. The refused call must
  // therefore have left both the clip and its speed alone.
  EXPECT_NEAR(player->GetTransform().Position().x, 4, 1e-3f);
}

}  // namespace
}  // namespace Common::UtilitiesExtensions
