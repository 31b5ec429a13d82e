/*
 * Fades an image in when Show is called and out again once a timer has run down. Show either
 * starts the fade-in or, while the red is still up, only adds time. OnFrame counts that time down
 * and starts the fade-out.
 */
#include "battle/hud/RedVignetteDamageEffect.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

// Both as multiples of the effect's duration.
constexpr float kFade = 0.3f;
constexpr float kLongestStay = 3;

}  // namespace

void RedVignetteDamageEffect::Describe(Fields& fields) {
  fields("_effectDuration", _effectDuration);
  fields("_image", _image).Required();
  fields.Check(_effectDuration >= 0, "_effectDuration must not be negative: 0 shows no red");
}

void RedVignetteDamageEffect::Show() {
  if (_visible) {
    // At a duration of 1, hits in quick succession bring the time left to about 0.7, 1.7, 2.7 and
    // then no more than 3.
    _timer = std::min(_timer + _effectDuration, kLongestStay * _effectDuration);
    return;
  }
  if (!_image->GetSceneObject().IsActiveSelf()) {
    _image->GetSceneObject().SetActive(true);
    // Read only while the image is still inactive, so a later hit can't take a half-faded alpha
    // for the full strength.
    _opacity = _image->Alpha();
    _image->SetAlpha(0);
  }
  FadeTo(_opacity);
  _visible = true;
  // The fade-out counts as part of the duration: at 2 seconds it starts after 1.4 and takes 0.6.
  _timer = (1 - kFade) * _effectDuration;
}

void RedVignetteDamageEffect::OnFrame() {
  if (!_visible) return;
  _timer -= Clock::FrameTime();
  if (_timer > 0) return;
  FadeTo(0);
  _visible = false;
}

void RedVignetteDamageEffect::FadeTo(float alpha) {
  Tween::KillAll(*_image);
  Tweens::Fade(*_image, alpha, kFade * _effectDuration);
}

}  // namespace Feature::Gameplay
