#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip, until it is stopped or disabled.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return _sound.clip; }
  /// For the next `Play`.
  void SetClip(std::shared_ptr<AudioClip> clip) { _sound.clip = std::move(clip); }
  void SetLoops(bool loops) { _sound.loops = loops; }
  void SetPlaysOnEnable(bool plays) { _playsOnEnable = plays; }
  float Volume() const { return _sound.volume; }
  void SetVolume(float volume);

  void Play();
  void Stop() { _voice.Stop(); }
  bool IsPlaying() const { return _voice.IsPlaying(); }

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { SetVolume(_sound.volume); }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Sound _sound;
  bool _isSpatial = false;
  bool _playsOnEnable = true;
  Voice _voice;
};

/// Where sounds with a place are heard from. Of several, the one enabled last listens.
class AudioListener final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
