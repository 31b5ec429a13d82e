#pragma once

#include <functional>
#include <utility>

namespace Common::Timer::Data {

enum class TimerDurationType { Finite, Infinite };

/// The request for a timer: a countdown, a repeating period, or both. Seconds of game time.
struct TimerInfo {
  /// Repeats for ever. The callback is told how far the period was overshot.
  TimerInfo(float period, std::function<void(float)> periodicCallback)
      : DurationType(TimerDurationType::Infinite),
        WithPeriodicUpdate(true),
        Period(period),
        PeriodicCallback(std::move(periodicCallback)) {}

  TimerInfo(bool withPeriodicUpdate, float period, float timeRange, std::function<void(float)> periodicCallback,
            std::function<void()> endCallback)
      : DurationType(TimerDurationType::Finite),
        WithPeriodicUpdate(withPeriodicUpdate),
        Period(period),
        TimeRange(timeRange),
        PeriodicCallback(std::move(periodicCallback)),
        EndCallback(std::move(endCallback)) {}

  TimerDurationType DurationType;
  bool WithPeriodicUpdate;
  float Period;
  float TimeRange = 0;
  std::function<void(float)> PeriodicCallback;
  std::function<void()> EndCallback;
};

}  // namespace Common::Timer::Data
