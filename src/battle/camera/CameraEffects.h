#pragma once

#include "battle/BattleFwd.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Feature::Gameplay {

class SlowMotionEffect;

/// Rolls the view to and fro, on real time. Slow motion ends a shake.
class CameraShaker final : public Engine::Component {
 public:
  void Init(GameplayContext& context);
  void Shake() { Shake(_duration, _magnitude); }
  /// The magnitude is in degrees.
  void Shake(float duration, float magnitude) { ShakeCamera(duration, magnitude).Forget(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  Engine::Task<> ShakeCamera(float duration, float magnitude);

  float _duration = 0;
  float _magnitude = 0;

  float _originalRotation = 0;
  Engine::Ref<SlowMotionEffect> _slowMotion;
};

/// Moves in on the action for a while, on real time.
class CameraZoom final : public Engine::Component {
 public:
  /// Never shortens a zoom that is on.
  void ZoomIn(float duration);
  /// How much larger than at rest the world shows when zoomed in.
  float Magnification() const { return std::max(1.0f, _initialOrthographicSize / _targetOrthographicSize); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void TweenSize(float size, float seconds);

  Engine::Ref<Engine::Camera> _camera;
  /// Of the way back to the usual size.
  float _zoomInAnimationDuration = 0;
  /// Of the way to the target size.
  float _zoomOutAnimationDuration = 0;
  float _targetOrthographicSize = 0;

  float _timer = 0;
  bool _zoomedIn = false;
  float _initialOrthographicSize = 0;
};

}  // namespace Feature::Gameplay
