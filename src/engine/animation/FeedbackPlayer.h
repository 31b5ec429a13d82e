#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"

namespace Engine {

class ParticleSystem;

/// Plays what a designer has put together for one moment of the game, on real time. All of it is optional:
///   {"sound": "audio/ui/Click.wav", "track": "Interface", "volume": 0.8, "loop": false, "spatial": false,
///    "haptic": 0.5, "particles": ["Sparks"], "clip": {"tracks": {"scale": [[0, 1], [0.1, 0.9]]}}, "target": ".."}
/// The clip drives "target", or the player's own object. A sound that does not loop outlasts the player.
class FeedbackPlayer final : public Animated {
 public:
  FeedbackPlayer() {
    _usesRealTime = true;
    _isAnimating = false;
  }

  void Play();
  void Stop();
  /// While the clip runs or the sound loops.
  bool IsPlaying() const { return _isAnimating || (_sound.loops && _voice.IsPlaying()); }
  /// Undoes what the clip has done.
  void RestoreInitialValues();
  void SetSound(std::shared_ptr<AudioClip> sound) { _sound.clip = std::move(sound); }
  std::vector<std::pair<const AnimationClip*, const SceneObject*>> Clips() const override;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate(float seconds) override;
  void Prefetch(int stage) const override;

  Sound _sound;
  bool _isSpatial = false;
  float _hapticStrength = 0;
  float _hapticSeconds = 0.04f;
  std::vector<Ref<ParticleSystem>> _particles;
  std::shared_ptr<AnimationClip> _clip;
  Ref<SceneObject> _target;
  bool _playsOnEnable = false;

  Voice _voice;
  std::optional<ClipPlayback> _playback;
};

}  // namespace Engine
