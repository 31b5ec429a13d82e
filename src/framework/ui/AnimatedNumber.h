#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace Common::UI {

/// Counts a label up or down to a new value, with an arrow and a ticking sound for as long as that takes.
class AnimatedNumber final : public Engine::Component {
 public:
  /// The first value is shown at once.
  void SetValue(int value);
  void ForceSetValue(int value);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { HideEffects(); }
  void OnDisable() override { SetSoundPlaying(false); }

  void StopCounting();
  void Show(int value);
  void HideEffects();
  void SetSoundPlaying(bool plays);

  Engine::Ref<Engine::Text> _text;
  float _duration = 1;
  Engine::Ref<Engine::SceneObject> _upArrow;
  Engine::Ref<Engine::SceneObject> _downArrow;
  Engine::Ref<Engine::FeedbackPlayer> _textChangedSound;

  bool _isCurrentValueDefined = false;
  int _currentValue = 0;
  int _targetValue = 0;
  Engine::Tween _tween;
  bool _soundPlaying = false;
};

}  // namespace Common::UI
