#pragma once

#include <optional>
#include <string>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tween set up in a template: {"field": "scale", "to": 1.1, "duration": 0.6, "loops": -1, "loopType": "Yoyo"}.
/// "field" is an `AnimatedField` address; without "from" it starts at the value that the field first has.
class TweenAnimation final : public Component {
 public:
  Event<> Completed;

  /// From the beginning.
  void Play();
  /// Stops, and shows the beginning.
  void Rewind();
  bool IsPlaying() const { return _tween.IsActive(); }
  float Duration() const { return _duration; }
  /// What it drives, from what (empty for the value that the field first has), to what, and how.
  const std::string& Address() const { return _address; }
  const AnimationCurve& From() const { return _from; }
  const AnimationCurve& To() const { return _to; }
  Ease GetEase() const { return _ease; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }

  std::string _address;
  AnimationCurve _from;
  AnimationCurve _to;
  float _duration = 1;
  float _delay = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _usesRealTime = false;
  bool _playsAutomatically = true;

  std::optional<AnimatedField> _field;
  CurveValue _start{};
  Tween _tween;
};

}  // namespace Engine
