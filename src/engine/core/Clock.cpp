#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float kShortestPhysicsStep = 0.0001f;

std::atomic<bool> isVirtual = false;
std::atomic<DateTime> virtualNow;

}  // namespace

// The bound comes first so that it also wins against NaN.
void Clock::SetTimeScale(float scale) { _now.timeScale = std::max(0.0f, scale); }
void Clock::SetPhysicsStep(float seconds) { _now.physicsStep = std::max(kShortestPhysicsStep, seconds); }

float Clock::PhysicsStepFraction() {
  return Math::Clamp01(static_cast<float>((_now.time - _now.physicsTime) / _now.physicsStep));
}

DateTime Clock::UtcNow() {
  return isVirtual ? virtualNow.load() : std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

void Clock::Reset(const DateTime* virtualStart) {
  _now = kStart;
  isVirtual = virtualStart != nullptr;
  if (virtualStart) virtualNow = *virtualStart;
}

void Clock::BeginFrame(double realSeconds) {
  ++_now.frameCount;
  _now.realFrameTime = static_cast<float>(realSeconds);
  _now.frameTime = std::min(_now.realFrameTime, kLongestFrame) * _now.timeScale;
  _now.time += _now.frameTime;
  PassRealTime(realSeconds);
}

void Clock::PassRealTime(double seconds) {
  _now.realTime += seconds;
  virtualNow = AddSeconds(virtualNow, seconds);
}

bool Clock::BeginPhysicsStep() {
  if (_now.physicsTime + _now.physicsStep > _now.time) return false;
  _now.physicsTime += _now.physicsStep;
  _now.isInPhysicsStep = true;
  return true;
}

}  // namespace Engine
