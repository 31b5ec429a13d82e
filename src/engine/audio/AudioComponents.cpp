/*
 * Ties sound to the scene: a source starts and stops its one voice as it is enabled and disabled,
 * and listeners register their transforms with the `AudioSystem`.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
  fields("clip", _sound.clip);
  fields("track", _sound.track);
  fields("volume", _sound.volume);
  fields("loop", _sound.loops);
  fields("spatial", _isSpatial);
  fields("playOnEnable", _playsOnEnable);
}

void AudioSource::SetVolume(float volume) {
  _sound.volume = volume;
  _voice.SetVolume(volume);
}

void AudioSource::Play() {
  Stop();
  // The place is taken once, at the start, so a source that moves does not take its running sound
  // along.
  _sound.position = _isSpatial ? std::optional(GetTransform().Position()) : std::nullopt;
  if (IsActiveAndEnabled()) _voice = Audio::Play(_sound);
}

void AudioSource::OnEnable() {
  if (_playsOnEnable) Play();
}

void AudioListener::OnEnable() { Runtime::Get<AudioSystem>().AddListener(GetTransform()); }
void AudioListener::OnDisable() { Runtime::Get<AudioSystem>().RemoveListener(GetTransform()); }

}  // namespace Engine
