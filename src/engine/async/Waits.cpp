/*
 * Builds the waits for time and frames on `NextFrame`, and queues suspended coroutines with the
 * current scheduler.
 */
#include "engine/async/Waits.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"

namespace Engine {
namespace {

Task<> DelayOn(double (*now)(), float seconds, CancellationToken token) {
  // Fixed at the call, since a task starts at once.
  const double end = now() + seconds;
  do {
    co_await NextFrame(token);
  } while (now() < end);
}

}  // namespace

void FrameWait::ResumeWhenDone(Ref<Detail::Coroutine> coroutine) const { Scheduler::Current().Add(point, coroutine); }

Task<> DelayFrames(int frames, CancellationToken token) {
  // With a count of zero or less the task is done at once, without a look at the token.
  for (int i = 0; i < frames; ++i) co_await NextFrame(token);
}

Task<> Delay(float seconds, CancellationToken token) { return DelayOn(Clock::PreciseTime, seconds, std::move(token)); }

Task<> DelayRealTime(float seconds, CancellationToken token) {
  return DelayOn(Clock::PreciseRealTime, seconds, std::move(token));
}

}  // namespace Engine
