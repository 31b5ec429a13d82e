#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Engine {

/// All the time that the game knows, in seconds. Game time follows the time scale; real time does not.
class Clock {
 public:
  static constexpr float kDefaultPhysicsStep = 0.02f;
  /// A longer frame counts as this long in game time, which also caps the physics steps that catch up with it.
  static constexpr float kLongestFrame = 0.1f;

  /// Game time since the last frame; inside a physics step, the step's length.
  static float FrameTime() { return _now.isInPhysicsStep ? _now.physicsStep : _now.frameTime; }
  static float RealFrameTime() { return _now.realFrameTime; }
  /// Game time since the start; inside a physics step, the time of that step.
  static float Time() { return static_cast<float>(PreciseTime()); }
  static double PreciseTime() { return _now.isInPhysicsStep ? _now.physicsTime : _now.time; }
  static float RealTime() { return static_cast<float>(_now.realTime); }
  static double PreciseRealTime() { return _now.realTime; }
  static std::int64_t FrameCount() { return _now.frameCount; }

  static float TimeScale() { return _now.timeScale; }
  static void SetTimeScale(float scale);

  static float PhysicsStep() { return _now.physicsStep; }
  static void SetPhysicsStep(float seconds);
  static bool IsInPhysicsStep() { return _now.isInPhysicsStep; }
  /// How far this frame lies beyond the last physics step, from 0 to 1 of a step.
  static float PhysicsStepFraction();

  /// The wall clock. Any thread may read it.
  static DateTime UtcNow();

 private:
  friend class Runtime;

  struct State {
    double time;
    double realTime;
    double physicsTime;
    std::int64_t frameCount;
    float frameTime;
    float realFrameTime;
    float timeScale;
    float physicsStep;
    bool isInPhysicsStep;
  };

  /// With a start, the wall clock is virtual: it shows that moment plus the real time of the frames.
  static void Reset(const DateTime* virtualStart);
  static void BeginFrame(double realSeconds);
  static void PassRealTime(double seconds);
  static bool BeginPhysicsStep();
  static void EndPhysicsStep() { _now.isInPhysicsStep = false; }

  static constexpr State kStart{.timeScale = 1, .physicsStep = kDefaultPhysicsStep};
  static inline State _now = kStart;
};

}  // namespace Engine
