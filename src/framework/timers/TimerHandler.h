#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "framework/assets/Disposables.h"
#include "framework/timers/TimerInfo.h"

namespace Common::Timer {

class TimerId {
 public:
  /// The default names no timer.
  constexpr explicit TimerId(int id = -1) : _id(id) {}
  friend bool operator==(TimerId, TimerId) = default;

 private:
  int _id;
};

/// Counts timers down on game time, once a frame. An error out of a callback ends it for the rest of the run.
class TimerHandler final : public Engine::Object, public IDisposable {
 public:
  void Initialize();
  /// The first pass runs at once.
  void Run();
  void Dispose() override { _cancellationTokenSource.Cancel(); }

  /// The timer goes with its owner: once that has ended, the callbacks are never called.
  TimerId AddTimer(const Engine::Object* owner, Data::TimerInfo timerInfo);
  /// Takes effect at the start of the next pass.
  void RemoveTimer(TimerId id) { _timersToRemove.push_back(id); }

 private:
  static constexpr std::size_t TimersCapacity = 5;
  static constexpr std::size_t RemovalsCapacity = 2;

  struct FiniteTimerEntry {
    TimerId Id;
    Engine::Lifetime Owner;
    std::function<void()> EndCallback;
    float LeftTime = 0;
  };

  struct PeriodicTimerEntry {
    TimerId Id;
    Engine::Lifetime Owner;
    float PeriodRange = 0;
    std::function<void(float)> PeriodicCallback;
    float Period = 0;
  };

  Engine::Task<> InternalUpdate(Engine::CancellationToken cancellationToken);
  void RemoveTimers();
  void UpdateFiniteTimers(float dt);
  void UpdatePeriodicTimers(float dt);

  Engine::CancellationSource _cancellationTokenSource;
  int _currentTimerId = 0;
  std::vector<FiniteTimerEntry> _finiteTimers;
  std::vector<PeriodicTimerEntry> _periodicTimers;
  std::vector<TimerId> _timersToRemove;
};

/// Removes a timer.
class TimerDisposable final : public IDisposable {
 public:
  TimerDisposable(TimerHandler& timerHandler, TimerId timerId) : _timerHandler(timerHandler), _timerId(timerId) {}
  void Dispose() override {
    if (_timerHandler) _timerHandler->RemoveTimer(_timerId);
  }

 private:
  Engine::Ref<TimerHandler> _timerHandler;
  TimerId _timerId;
};

}  // namespace Common::Timer
