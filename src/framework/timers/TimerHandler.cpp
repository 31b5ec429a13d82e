/*
 * Runs countdowns and repeating callbacks from a loop that wakes once a frame. Each pass first
 * drops the entries that were removed or whose owner has ended, then serves the countdowns, then
 * the periods. A timer with both parts has an entry in each list under one id, so a single removal
 * takes out both. Initialize comes before Run, because the loop keeps the token of the source that
 * Initialize puts in place.
 */
#include "framework/timers/TimerHandler.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Clock.h"

namespace Common::Timer {

void TimerHandler::Initialize() {
  _finiteTimers.clear();
  _finiteTimers.reserve(TimersCapacity);
  _periodicTimers.clear();
  _periodicTimers.reserve(TimersCapacity);
  _timersToRemove.clear();
  _timersToRemove.reserve(RemovalsCapacity);
  _cancellationTokenSource = {};
  _currentTimerId = 0;
}

void TimerHandler::Run() { InternalUpdate(_cancellationTokenSource.Token()).Forget(); }

TimerId TimerHandler::AddTimer(const Engine::Object* owner, Data::TimerInfo timerInfo) {
  const TimerId id(_currentTimerId++);
  if (timerInfo.WithPeriodicUpdate) {
    // The period is stored twice, as the length to reset to and as the time left, so the first
    // call comes after a full period.
    _periodicTimers.push_back(
        {id, owner->GetLifetime(), timerInfo.Period, std::move(timerInfo.PeriodicCallback), timerInfo.Period});
  }
  if (timerInfo.DurationType == Data::TimerDurationType::Finite) {
    _finiteTimers.push_back({id, owner->GetLifetime(), std::move(timerInfo.EndCallback), timerInfo.TimeRange});
  }
  return id;
}

Engine::Task<> TimerHandler::InternalUpdate(Engine::CancellationToken cancellationToken) {
  while (!cancellationToken.IsCancellationRequested()) {
    const float dt = Engine::Clock::FrameTime();
    RemoveTimers();
    UpdateFiniteTimers(dt);
    UpdatePeriodicTimers(dt);
    co_await Engine::NextFrame();
  }
}

void TimerHandler::RemoveTimers() {
  const auto isOver = [this](const auto& timer) {
    return timer.Owner.HasEnded() || std::ranges::find(_timersToRemove, timer.Id) != _timersToRemove.end();
  };
  std::erase_if(_periodicTimers, isOver);
  std::erase_if(_finiteTimers, isOver);
  _timersToRemove.clear();
}

// A callback is taken out of its entry while it runs, since one that adds a timer may move the entries. During a pass
// entries are only appended, so each is found again at its index.

void TimerHandler::UpdateFiniteTimers(float dt) {
  for (FiniteTimerEntry& timer : _finiteTimers) timer.LeftTime -= dt;
  for (std::size_t i = 0, count = _finiteTimers.size(); i < count; ++i) {
    FiniteTimerEntry& timer = _finiteTimers[i];
    // Exactly zero still waits: 1 s at 0.25 s a frame reaches 0 on the fourth pass and ends on the
    // fifth.
    if (timer.LeftTime >= 0 || timer.Owner.HasEnded()) continue;
    const TimerId id = timer.Id;
    const std::function<void()> endCallback = std::move(timer.EndCallback);
    endCallback();
    // The emptied entry stays until the next pass removes it, before any countdown is looked at
    // again. A periodic part under the same id can still fire once in this pass.
    RemoveTimer(id);
  }
}

void TimerHandler::UpdatePeriodicTimers(float dt) {
  for (PeriodicTimerEntry& timer : _periodicTimers) timer.Period -= dt;
  for (std::size_t i = 0, count = _periodicTimers.size(); i < count; ++i) {
    PeriodicTimerEntry& timer = _periodicTimers[i];
    if (timer.Period >= 0 || timer.Owner.HasEnded()) continue;
    // The next period starts in full, and a pass makes at most one call: a period of 0.1 after a
    // frame of 0.35 gives one call with 0.25.
    const float overshoot = -std::exchange(timer.Period, timer.PeriodRange);
    std::function<void(float)> periodicCallback = std::move(timer.PeriodicCallback);
    periodicCallback(overshoot);
    _periodicTimers[i].PeriodicCallback = std::move(periodicCallback);
  }
}

}  // namespace Common::Timer
