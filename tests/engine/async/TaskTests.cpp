#include <thread>

#include "engine/async/Background.h"
#include "engine/async/Jobs.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Tasks = Testing::EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Object {
  Task<int> AddAfter(Task<int> awaited) {
    try {
      total += co_await awaited;
    } catch (const std::exception&) {
      total = -1;
    }
    co_return total;
  }

  int total = 1;
};

Task<> HoldForAges(std::shared_ptr<int>) { co_await Delay(1000); }

Task<> FailAfterAFrame() {
  co_await NextFrame();
  throw InvalidOperationError("broken");
}

TEST_F(Tasks, ACoroutineIsCancelledRatherThanResumedIntoADeadObject) {
  const CompletionSource<int> soon;
  const CompletionSource<int> never;
  Worker alive;
  auto dying = std::make_unique<Worker>();
  const Task<int> tasks[] = {alive.AddAfter(soon.GetTask()), dying->AddAfter(soon.GetTask()),
                             dying->AddAfter(never.GetTask())};
  dying.reset();

  soon.TrySetResult(2);
  EXPECT_EQ(tasks[0].GetResult(), 3);
  EXPECT_THROW(tasks[1].GetResult(), OperationCanceledError);
  RunFrame();
  EXPECT_THROW(tasks[2].GetResult(), OperationCanceledError);
}

TEST_F(Tasks, DelaysFollowTheirOwnClocksAndTheirToken) {
  const CancellationSource cancellation;
  Clock::SetTimeScale(0.5f);
  const Task<> scaled = Delay(1);
  const Task<> real = DelayRealTime(1);
  const Task<> cancelled = Delay(100, cancellation.Token());

  Wait(0.95);
  EXPECT_FALSE(real.IsDone());
  cancellation.Cancel();
  Wait(0.1);
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone());
  EXPECT_THROW(cancelled.GetResult(), OperationCanceledError);
  Wait(1);
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(Tasks, ACallbackTakenBackFromATokenIsNotCalled) {
  const CancellationSource cancellation;
  std::string heard;
  const std::uint64_t first = cancellation.Token().Register([&] { heard += "first "; });
  const std::uint64_t second = cancellation.Token().Register([&] { heard += "second "; });
  cancellation.Token().Unregister(first);
  cancellation.Cancel();
  cancellation.Token().Unregister(second);
  EXPECT_EQ(heard, "second ");
}

TEST_F(Tasks, ALinkedSourceThatGoesOrCancelsTakesOnlyItsOwnCallbackFromItsParent) {
  const CancellationSource parent;
  std::string heard;
  parent.Token().Register([&] { heard += "before "; });
  { const CancellationSource dropped(parent.Token()); }
  const CancellationSource kept(parent.Token());
  const CancellationSource cancelledAlone(parent.Token());
  cancelledAlone.Cancel();
  parent.Token().Register([&] { heard += "after "; });
  kept.Token().Register([&] { heard += "kept "; });

  EXPECT_FALSE(parent.IsCancellationRequested());
  parent.Cancel();
  EXPECT_EQ(heard, "before kept after ");
  EXPECT_TRUE(kept.IsCancellationRequested());
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
  const Task<> slow = DelayFrames(5);
  EXPECT_THROW(Await(WhenAll(FailAfterAFrame(), slow)), InvalidOperationError);
  EXPECT_TRUE(slow.IsDone());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  FailAfterAFrame().Forget();
  RunFrame();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, AnotherThreadsResultArrivesInAFrameAndADroppedOneCancels) {
  BackgroundCompletion<int> completion(BackgroundKind::Durable);
  const Task<int> result = completion.GetTask();
  const Task<int> dropped = BackgroundCompletion<int>(BackgroundKind::Abandonable).GetTask();
  std::thread([completion = std::move(completion)]() mutable { completion.SetResult(5); }).join();

  EXPECT_FALSE(result.IsDone());
  RunFrame();
  EXPECT_EQ(result.GetResult(), 5);
  EXPECT_THROW(dropped.GetResult(), OperationCanceledError);
}

TEST_F(Tasks, TeardownFreesWhatWaitingCoroutinesHold) {
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> watch = held;
  HoldForAges(std::move(held)).Forget();
  EXPECT_FALSE(watch.expired());
  Close();
  EXPECT_TRUE(watch.expired());
}

TEST(Jobs, EveryIndexRunsOnceAndAnErrorReachesTheCaller) {
  std::vector<int> runs(1001);
  Jobs::ParallelFor(1001, 16, [&](int i) { ++runs[i]; });
  EXPECT_THAT(runs, testing::Each(1));
  const auto failAt50 = [](int i) {
    if (i == 50) throw ArgumentError("bad");
  };
  EXPECT_THROW(Jobs::ParallelFor(100, 4, failAt50), ArgumentError);
}

}  // namespace
}  // namespace Engine
