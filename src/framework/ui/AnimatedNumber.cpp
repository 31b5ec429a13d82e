/*
 * Counts the shown number towards a target with a tween whose steps all go through Show. Show
 * derives the arrows and the sound from comparing the current value with the target, so the target
 * has to be set before it is called.
 */
#include "framework/ui/AnimatedNumber.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Common::UI {

void AnimatedNumber::SetValue(int value) {
  // This makes the current value equal the target, so the first tween has no distance to cover and
  // shows no arrow.
  if (!_isCurrentValueDefined) ForceSetValue(value);
  _targetValue = value;
  StopCounting();
  // Starts from the number on display: a count from 10 to 20 that is redirected to 5 at 14 goes
  // down from 14.
  _tween = Engine::Tweens::FromTo(*this, _currentValue, _targetValue, _duration, [this](int shown) { Show(shown); });
  _tween.OnComplete([this] { HideEffects(); });
}

void AnimatedNumber::ForceSetValue(int value) {
  _isCurrentValueDefined = true;
  StopCounting();
  _targetValue = value;
  Show(value);
}

void AnimatedNumber::Describe(Engine::Fields& fields) {
  fields("_text", _text).OrFromSameObject().Required();
  fields("_duration", _duration);
  fields("_upArrow", _upArrow).Required();
  fields("_downArrow", _downArrow).Required();
  fields("_textChangedSound", _textChangedSound).OrFromSameObject().Required();
}

void AnimatedNumber::StopCounting() {
  _tween.Kill();
  HideEffects();
}

void AnimatedNumber::Show(int value) {
  _currentValue = value;
  SetSoundPlaying(_currentValue != _targetValue);
  _upArrow->SetActive(_currentValue < _targetValue);
  _downArrow->SetActive(_targetValue < _currentValue);
  _text->SetText(std::to_string(_currentValue));
}

void AnimatedNumber::HideEffects() {
  _upArrow->SetActive(false);
  _downArrow->SetActive(false);
  SetSoundPlaying(false);
}

void AnimatedNumber::SetSoundPlaying(bool plays) {
  // Show runs at every step of the tween, so only a change of state may reach the player, or the
  // sound would restart each time.
  if (std::exchange(_soundPlaying, plays) == plays) return;
  if (plays) {
    _textChangedSound->Play();
  } else {
    _textChangedSound->Stop();
  }
}

}  // namespace Common::UI
