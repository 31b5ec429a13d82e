/*
 * Shakes the battle view and zooms it for a time, both on real frame time so that slow motion does
 * not stretch them. A shake is a coroutine that sets one random angle a frame. A zoom is a
 * countdown in OnFrame, with tweens carrying the camera's size between rest and target.
 */
#include "battle/camera/CameraEffects.h"

#include "battle/flow/GameplayContext.h"
#include "battle/hud/SlowMotionEffect.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace Feature::Gameplay {

using namespace Engine;

void CameraShaker::Describe(Fields& fields) {
  fields("_duration", _duration);
  fields("_magnitude", _magnitude);
}

void CameraShaker::OnStart() { _originalRotation = GetTransform().Rotation(); }

void CameraShaker::Init(GameplayContext& context) { _slowMotion = context.SlowMotion(); }

Task<> CameraShaker::ShakeCamera(float duration, float magnitude) {
  float elapsed = 0;
  // Slow motion is tested again each frame, so a shake stops midway when it begins, and the
  // resting rotation is still put back below.
  while (elapsed < duration && !(_slowMotion && _slowMotion->SlowMotionEnabled())) {
    GetTransform().SetRotation(Random::Range(-magnitude, magnitude));
    elapsed += Clock::RealFrameTime();
    co_await NextFrame();
  }
  GetTransform().SetRotation(_originalRotation);
}

void CameraZoom::Describe(Fields& fields) {
  fields("_camera", _camera).OrFromSameObject().Required();
  fields("_zoomInAnimationDuration", _zoomInAnimationDuration);
  fields("_zoomOutAnimationDuration", _zoomOutAnimationDuration);
  fields("_targetOrthographicSize", _targetOrthographicSize);
}

void CameraZoom::OnCreate() { _initialOrthographicSize = _camera->OrthographicSize(); }

void CameraZoom::ZoomIn(float duration) {
  // With 3 seconds left, a call for 1 keeps 3 and a call for 5 sets 5. Only the first call starts
  // the tween.
  _timer = _zoomedIn ? std::max(_timer, duration) : duration;
  if (!std::exchange(_zoomedIn, true)) TweenSize(_targetOrthographicSize, _zoomOutAnimationDuration);
}

void CameraZoom::OnFrame() {
  if (!_zoomedIn) return;
  _timer -= Clock::RealFrameTime();
  if (_timer > 0) return;
  _zoomedIn = false;
  TweenSize(_initialOrthographicSize, _zoomInAnimationDuration);
}

void CameraZoom::TweenSize(float size, float seconds) {
  // Ends a tween still running the other way, which would go on writing the same size.
  Tween::KillAll(*_camera);
  Tweens::Property(*_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, seconds)
      .SetEase(Ease::InOutCubic)
      .UseRealTime();
}

}  // namespace Feature::Gameplay
