/*
 * The tests start coroutines, then step frames or time by hand and look at the results, notes or
 * logged errors that come out. Completion sources stand for work that ends when the test says so,
 * which separates what resumes at once from what needs another frame. The small coroutines between
 * the tests are shared helpers that suspend, fail or hold memory in a known way. The last test
 * calls the parallel loop without the engine fixture.
 */
#include <algorithm>
#include <array>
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
      // The sum is written through this after the resume, so resuming once the Worker is gone
      // would write to freed memory.
      total += co_await awaited;
    } catch (const std::exception&) {
      // An awaited task that fails lands here. The coroutine of a destroyed Worker must not: its
      // task has to end as cancelled, not with a result of -1.
      total = -1;
    }
    co_return total;
  }

  int total = 1;
};

// The unnamed parameter still lives in the coroutine frame, so the pointer is held until that
// frame is destroyed.
Task<> HoldForAges(std::shared_ptr<int>) { co_await Delay(1000); }

// The await before the throw lets the caller get its task back first; the failure comes out of a
// later frame.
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
  // Both coroutines of this object are suspended by now, as neither source has a result yet.
  dying.reset();

  soon.TrySetResult(2);
  // The live Worker adds 2 to its initial 1.
  EXPECT_EQ(tasks[0].GetResult(), 3);
  EXPECT_THROW(tasks[1].GetResult(), OperationCanceledError);
  // Nothing will ever complete this last source, so the cancellation is looked for after a frame
  // instead of after a result.
  RunFrame();
  EXPECT_THROW(tasks[2].GetResult(), OperationCanceledError);
}

// The vector is taken by reference and has to outlive the wait.
Task<> NoteWhenDone(Task<> awaited, std::vector<int>& notes, int note) {
  co_await awaited;
  notes.push_back(note);
}

TEST_F(Tasks, EveryoneWhoAwaitsATaskResumesInTheOrderTheyBeganToWait) {
  const CompletionSource<> source;
  std::vector<int> notes;
  for (int note = 0; note < 4; ++note) NoteWhenDone(source.GetTask(), notes, note).Forget();
  source.TrySetResult();
  // No frame has run since the source was set, so the four were resumed inside TrySetResult.
  EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3));
  // The source is already done, so this one notes its number before the call returns.
  NoteWhenDone(source.GetTask(), notes, 4).Forget();
  EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3, 4));
}

// The array is needed after the suspension and so lives in the coroutine frame. If two live frames
// shared memory, one would overwrite the other's letter and the answer would be false.
template <std::size_t Bytes>
Task<bool> KeepsItsLocals(int frames, char mark) {
  std::array<char, Bytes> locals{};
  locals.fill(mark);
  co_await DelayFrames(frames);
  co_return std::ranges::all_of(locals, [mark](char each) { return each == mark; });
}

TEST_F(Tasks, TheMemoryOfFinishedCoroutinesServesTheNextOnesOfEverySizeUntouched) {
  std::vector<Task<bool>> tasks;
  for (int round = 0; round < 4; ++round) {
    const auto mark = static_cast<char>('a' + round);
    // The delays over the four rounds are 1, 2, 1, 2 frames here, then 1, 2, 3, 1, then 3, 2, 3,
    // 2, and 1, 2, 3, 4, so some coroutines end while others of their size still wait or are yet
    // to start.
    tasks.push_back(KeepsItsLocals<8>(round % 2 + 1, mark));
    tasks.push_back(KeepsItsLocals<200>(round % 3 + 1, mark));
    tasks.push_back(KeepsItsLocals<900>(3 - round % 2, mark));
    tasks.push_back(KeepsItsLocals<5000>(round + 1, mark));  // Beyond the sizes that are kept.
    RunFrame();
  }
  RunFrames(5);
  // The number printed is the index of the task: 6 is round 1 with 900 bytes.
  for (const Task<bool>& task : tasks) EXPECT_TRUE(task.GetResult()) << &task - tasks.data();
}

TEST_F(Tasks, DelaysFollowTheirOwnClocksAndTheirToken) {
  const CancellationSource cancellation;
  Clock::SetTimeScale(0.5f);
  const Task<> scaled = Delay(1);
  const Task<> real = DelayRealTime(1);
  const Task<> cancelled = Delay(100, cancellation.Token());

  // At half speed the scaled second takes two real ones. After 0.95 + 0.1 = 1.05 real seconds only
  // 0.525 scaled ones have passed; the last wait brings them to 1.025.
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
  // This callback has already run; taking it back late must be harmless.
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
  // The linked source is heard at the place where it registered with its parent, between the two
  // direct callbacks.
  EXPECT_EQ(heard, "before kept after ");
  EXPECT_TRUE(kept.IsCancellationRequested());
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
  const Task<> slow = DelayFrames(5);
  EXPECT_THROW(Await(WhenAll(FailAfterAFrame(), slow)), InvalidOperationError);
  // The failure came after one frame, yet WhenAll held it back until the slower task had ended
  // too.
  EXPECT_TRUE(slow.IsDone());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  FailAfterAFrame().Forget();
  RunFrame();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, AnotherThreadsResultArrivesInAFrameAndADroppedOneCancels) {
  BackgroundCompletion<int> completion(BackgroundKind::Durable);
  const Task<int> result = completion.GetTask();
  // The temporary completion dies at the end of this statement without a result, which cancels its
  // task.
  const Task<int> dropped = BackgroundCompletion<int>(BackgroundKind::Abandonable).GetTask();
  // The join makes sure that the result is set before the checks, so a task that is not done yet
  // is waiting for the frame, not for the thread.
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
  // After the move the coroutine frame is the only owner, so the pointer expires only if closing
  // destroys a frame that is still suspended.
  Close();
  EXPECT_TRUE(watch.expired());
}

TEST(Jobs, EveryIndexRunsOnceAndAnErrorReachesTheCaller) {
  std::vector<int> runs(1001);
  // Each index has an element of its own, so the threads share no counter; a skipped index would
  // leave 0 and a repeated one 2.
  Jobs::ParallelFor(1001, 16, [&](int i) { ++runs[i]; });
  EXPECT_THAT(runs, testing::Each(1));
  const auto failAt50 = [](int i) {
    if (i == 50) throw ArgumentError("bad");
  };
  EXPECT_THROW(Jobs::ParallelFor(100, 4, failAt50), ArgumentError);
}

}  // namespace
}  // namespace Engine
