/*
 * Checks the easing curves, single tweens, sequences of them and the TweenAnimation component.
 * TweenTest slides one object along x, mostly with a linear ease, so that a position at a given
 * time can be worked out by hand. Tweens run whether or not their handle is kept, and the tests
 * follow them through positions, callbacks, handles and the tasks that wait for completion.
 * Several tests start a second tween where the first one ended, so their steps depend on each
 * other.
 */
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float kTolerance = 1e-3f;

TEST(Ease, FollowsPennersCurvesWithoutAJump) {
  const struct {
    Ease ease;
    float t, value;
  } cases[] = {{Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.25f, 0.0625f},
               {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBack, 0.5f, 1.0877f}, {Ease::InOutBack, 0.25f, -0.0997f},
               {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutSine, 0.5f, 0.7071f}, {Ease::OutBounce, 0.5f, 0.7656f}};
  for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, kTolerance) << EnumName(ease);

  for (const Ease ease : EnumValues<Ease>()) {
    // Step jumps by its nature, so it is left out of the search for jumps.
    if (ease == Ease::Step) continue;
    for (const float t : {0.0f, 0.5f, 1.0f}) {
      // The samples lie just beside the ends and the middle, where a curve made of pieces would
      // show a gap. Two of them fall slightly outside 0 to 1.
      EXPECT_NEAR(Evaluate(ease, t - 1e-6f), Evaluate(ease, t + 1e-6f), 0.01f) << EnumName(ease) << " at " << t;
    }
  }
}

struct TweenTest : Testing::EngineTest {
  Tween Slide(float x, float seconds) {
    return Tweens::MoveLocal(object->GetTransform(), {x, 0}, seconds).SetEase(Ease::Linear);
  }
  float XAfter(double seconds) {
    Wait(seconds);
    return object->GetTransform().LocalPosition().x;
  }

  // Made anew for each test, at x = 0; a test may put a spawned object in its place.
  Ref<SceneObject> object = SceneObject::Create("Target");
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
  int completions = 0;
  const Tween tween = Slide(0.7f, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  EXPECT_EQ(XAfter(0.25), 0);
  object->GetTransform().SetLocalPosition({0.1f, 0});
  // The tween is 0.5 seconds in and started from the 0.1 set during its delay: 0.1 + 0.5 * 0.6 =
  // 0.4. A start value taken at creation would give 0.35.
  EXPECT_NEAR(XAfter(0.75), 0.4f, kTolerance);
  EXPECT_EQ(XAfter(1), 0.7f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyARealTimeTweenIgnoresSlowMotion) {
  Clock::SetTimeScale(0.25f);
  Slide(8, 1);
  Tweens::Scale(object->GetTransform(), {3, 3}, 1).SetEase(Ease::Linear).UseRealTime();
  // Half a real second is 0.125 seconds of game time, so x is 8 * 0.125 = 1, while the real-time
  // scale is halfway from 1 to 3.
  EXPECT_NEAR(XAfter(0.5), 1, kTolerance);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 2, kTolerance);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  Slide(4, 1).SetLoops(2, LoopType::Yoyo);
  // A quarter of the way back from 4 is 3; the second turn then ends at the start value.
  EXPECT_NEAR(XAfter(1.25), 3, kTolerance);
  EXPECT_EQ(XAfter(1), 0);

  const Tween endless = Slide(4, 1).SetLoops(Tween::kForever);
  // Three turns are over and the fourth is a quarter through, again from 0.
  EXPECT_NEAR(XAfter(3.25), 1, kTolerance);
  // A step without an end would leave no time at which a sequence could go on.
  EXPECT_THROW(Tween::Sequence(*object).Append(endless), ArgumentError);
}

TEST_F(TweenTest, KillingLeavesItWhereItIsOrAtItsEnd) {
  int completions = 0;
  Slide(4, 1).OnComplete([&] { ++completions; });
  Wait(0.5);
  Tween::KillAll(object->GetTransform());
  EXPECT_NEAR(XAfter(1), 2, kTolerance);
  EXPECT_EQ(completions, 0);

  Slide(9, 1).OnComplete([&] { ++completions; });
  // With true, the tween jumps to its end and its completion callback runs; the plain kill above
  // did neither.
  Tween::KillAll(object->GetTransform(), true);
  EXPECT_EQ(XAfter(0), 9);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AFinishedTweenLetsGoOfItsCallbacksAndAHandleStillSeesItOver) {
  const auto held = std::make_shared<int>(0);
  const Tween first = Slide(2, 0.5f).OnComplete([held] { ++*held; });
  Wait(1);
  // One reference is the test's own, the other belongs to the callback that the handle keeps
  // alive.
  EXPECT_EQ(held.use_count(), 2) << "A handle keeps what the tween holds.";

  Slide(3, 0.5f).OnComplete([held] { ++*held; });
  Wait(1);
  EXPECT_EQ(*held, 2);
  EXPECT_EQ(held.use_count(), 2) << "The unheld tween's callback is let go once it is over.";
  const Tween later = Slide(5, 1);
  Wait(0.5);
  // The old handle must not take the newer tween for its own.
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(later.IsActive());
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 4, kTolerance);
}

TEST_F(TweenTest, EndsWithItsTargetAndReleasesWhoeverAwaitsIt) {
  const Task<> done = Slide(4, 1).OnComplete([] { ADD_FAILURE() << "The target is gone."; }).Completion();
  Wait(0.5);
  EXPECT_FALSE(done.IsDone());
  Destroy(object);
  RunFrames(2);
  // Losing the target ends the wait normally, unlike a cancelled token, which makes GetResult()
  // throw.
  EXPECT_NO_THROW(done.GetResult());
  // Runs past the tween's planned end, where a surviving callback would report a failure.
  Wait(1);
}

TEST_F(TweenTest, CancellingTheWaitStopsTheTween) {
  const CancellationSource source;
  const Task<> done = Slide(4, 1).Completion(source.Token());
  Wait(0.5);
  source.Cancel();
  EXPECT_NEAR(XAfter(1), 2, kTolerance);
  EXPECT_THROW(done.GetResult(), OperationCanceledError);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(XAfter(0)); };
  Tween::Sequence(*object)
      .Append(Slide(1, 0.01f))
      .AppendCallback(note)
      .AppendInterval(0.01f)
      .Append(Slide(5, 0.01f))
      .Join(Tweens::Scale(object->GetTransform(), {2, 2}, 0.02f))
      .AppendCallback(note);
  // The steps need only 0.04 seconds, so one frame covers them all. The first callback must still
  // see x at 1, before the second slide moves it to 5.
  RunFrame(0.1);
  EXPECT_THAT(seen, ElementsAre(1, 5));
  EXPECT_EQ(object->GetTransform().LocalScale().x, 2);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsSteps) {
  int calls = 0;
  Tween::Sequence(*object).Append(Slide(4, 1)).AppendCallback([&] { ++calls; }).Append(Slide(6, 1)).SetLoops(2);
  // The second turn is halfway through its first step and starts from 0 again, which gives 2.
  // Starting from the 6 where the first turn ended would give 5.
  EXPECT_NEAR(XAfter(2.5), 2, kTolerance);
  EXPECT_EQ(XAfter(2), 6);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, AFinishedSequenceLetsGoOfItsStepsAndTheNextStartsClean) {
  const auto held = std::make_shared<int>(0);
  Tween::Sequence(*object).Append(Slide(4, 0.5f).OnComplete([held] { ++*held; })).AppendCallback([held] { ++*held; });
  Wait(1);
  EXPECT_EQ(*held, 2);
  EXPECT_EQ(held.use_count(), 1);

  // Made in the places that the first one left, this one must not replay any of its steps.
  int calls = 0;
  Tween::Sequence(*object).Append(Slide(1, 0.5f)).AppendCallback([&] { ++calls; });
  // Halfway from the 4 that the first sequence left to 1.
  EXPECT_NEAR(XAfter(0.25), 2.5f, kTolerance);
  EXPECT_EQ(XAfter(1), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(*held, 2);
}

TEST_F(TweenTest, ASequenceRefusesToSwingBack) {
  EXPECT_THROW(Tween::Sequence(*object).Append(Slide(4, 1)).SetLoops(2, LoopType::Yoyo), ArgumentError);
  EXPECT_THROW(Tween::Sequence(*object).SetLoops(2, LoopType::Yoyo).Append(Slide(4, 1)), ArgumentError);
}

TEST_F(TweenTest, WaitingOnAStepEndsWhenItsSequenceIsKilled) {
  const Tween step = Slide(4, 1);
  const Tween sequence = Tween::Sequence(*object).Append(step);
  const Task<> done = step.Completion();
  Wait(0.5);
  sequence.Kill();
  // No frame runs in between, so the kill itself must end the step and release its waiter.
  EXPECT_TRUE(done.IsDone());
  EXPECT_FALSE(step.IsActive());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
  const Task<> done = Slide(1, 0.1f).OnComplete([] { throw Error("broken"); }).Completion();
  Slide(4, 1).SetDelay(0.2f);
  // The second slide begins after the first has ended and finishes at 1.2 seconds, despite the
  // exception thrown before it.
  EXPECT_EQ(XAfter(1.5), 4);
  EXPECT_TRUE(done.IsDone());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TweenTest, ATemplatesTweenRestartsFromWhereItFirstBegan) {
  object = Spawn(R"({"position": [2, 0], "TweenAnimation": {"field": "position.x", "to": 6, "ease": "Linear"}})");
  EXPECT_NEAR(XAfter(0.5), 4, kTolerance);
  object->GetComponent<TweenAnimation>()->Play();
  // Playing again starts from the original 2, so a quarter of the way to 6 is 3; from the present
  // 4 it would be 4.5.
  EXPECT_NEAR(XAfter(0.25), 3, kTolerance);
}

}  // namespace
}  // namespace Engine
