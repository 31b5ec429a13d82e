#include "battle/hud/SlowMotionEffect.h"

#include <utility>

#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

void SlowMotionEffect::OnEnable() { _initialFixedDeltaTime = Clock::PhysicsStep(); }

void SlowMotionEffect::EnableSlowMotion(float timeScale, float duration) {
  _slowMotionEnabled = true;
  _timer = duration;
  Clock::SetTimeScale(timeScale);
  // As many steps to a real second as before, so that the slowed bodies move smoothly.
  Clock::SetPhysicsStep(_initialFixedDeltaTime * timeScale);
}

void SlowMotionEffect::DisableSlowMotion() {
  if (!std::exchange(_slowMotionEnabled, false)) return;
  Clock::SetTimeScale(1);
  Clock::SetPhysicsStep(_initialFixedDeltaTime);
}

void SlowMotionEffect::OnFrame() {
  if (!_slowMotionEnabled) return;
  _timer -= Clock::RealFrameTime();
  if (_timer <= 0) DisableSlowMotion();
}

}  // namespace Feature::Gameplay
