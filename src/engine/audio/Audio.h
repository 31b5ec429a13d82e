#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector2.h"

namespace Engine {

enum class AudioTrack { Music, Effects, Interface };

struct Sound {
  std::shared_ptr<AudioClip> clip;
  AudioTrack track = AudioTrack::Effects;
  float volume = 1;
  bool loops = false;
  /// With a place in the world, the sound is fainter and to one side as the listener hears it when it starts.
  std::optional<Vector2> position;
};

/// A sound that has been started. It runs its course on real time whether or not there is a device to hear it on.
class Voice {
 public:
  bool IsPlaying() const;
  void SetVolume(float volume) const;
  void Stop() const;

 private:
  friend class AudioSystem;

  int _channel = 0;
  std::uint64_t _serial = 0;
};

/// Sound and vibration. Without a device the game runs silent.
namespace Audio {

/// Does nothing without a clip. The same clip started twice within a moment sounds once.
Voice Play(const Sound& sound);

bool IsMuted(AudioTrack track);
void SetMuted(AudioTrack track, bool isMuted);

bool AreHapticsEnabled();
void SetHapticsEnabled(bool areEnabled);
/// The strength is from 0 to 1.
void Vibrate(float strength, float seconds);

}  // namespace Audio
}  // namespace Engine
