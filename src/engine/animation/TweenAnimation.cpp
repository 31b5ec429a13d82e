/*
 * Drives one field, found by its address, from a start value to an end value with a tween. Playing
 * always rewinds first, which ends the previous tween and ties the field that the new one writes.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/assets/Fields.h"

namespace Engine {

void TweenAnimation::Describe(Fields& fields) {
  fields("field", _address).Required();
  fields("from", _from);
  fields("to", _to).Required();
  fields("duration", _duration);
  fields("delay", _delay);
  fields("ease", _ease);
  fields("loops", _loops);
  fields("loopType", _loopType);
  fields("realTime", _usesRealTime);
  fields("playAutomatically", _playsAutomatically);
}

void TweenAnimation::Play() {
  Rewind();
  const auto show = [this](float t) { _field->Write(Blend(_start, _to.Sample(0), t)); };
  _tween = Tween(*this, _duration, [show] { return show; }).SetEase(_ease).SetDelay(_delay).SetLoops(_loops, _loopType);
  _tween.OnComplete([this] { Completed.Raise(); });
  if (_usesRealTime) _tween.UseRealTime();
}

void TweenAnimation::Rewind() {
  // Killed without completing, so `Completed` is not raised for a run that is cut short.
  _tween.Kill();
  if (!_field) {
    _field.emplace(GetSceneObject(), _address);
    // Read only once, so a replay without "from" begins at the original value and not where the
    // last run ended.
    _start = _from.empty() ? _field->Read() : _from.Sample(0);
  }
  _field->Write(_start);
}

void TweenAnimation::OnEnable() {
  if (_playsAutomatically) Play();
}

}  // namespace Engine
