#pragma once

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Slows the game down for some seconds of real time. Normal time returns at the latest when this is disabled.
class SlowMotionEffect final : public Engine::Component {
 public:
  void EnableSlowMotion(float timeScale, float duration);
  void DisableSlowMotion();
  bool SlowMotionEnabled() const { return _slowMotionEnabled; }

 private:
  void OnEnable() override;
  void OnDisable() override { DisableSlowMotion(); }
  void OnFrame() override;

  float _initialFixedDeltaTime = 0;
  float _timer = 0;
  bool _slowMotionEnabled = false;
};

}  // namespace Feature::Gameplay
