#pragma once

#include <array>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Transform;

/// The mixer's channels and the vibration motor. The game goes through "engine/audio/Audio.h".
class AudioSystem final : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;

  /// The first sound loaded for the game itself, not for the check of the content, opens the sound device, so that a
  /// run that refuses its content says nothing but what is wrong with it.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file);

  Voice Play(const Sound& sound);
  bool IsPlaying(const Voice& voice) const;
  void SetVolume(const Voice& voice, float volume);
  void Stop(const Voice& voice);
  void SetMuted(AudioTrack track, bool isMuted);
  bool IsMuted(AudioTrack track) const { return _isMuted[static_cast<std::size_t>(track)]; }

  void AddListener(Transform& listener);
  void RemoveListener(Transform& listener);

  void Vibrate(float strength, float seconds);
  bool areHapticsEnabled = true;

 private:
  static constexpr int kChannelCount = 48;

  struct Channel {
    Sound sound;
    std::uint64_t serial = 0;
    double startTime = 0;
    float distanceGain = 1;
  };

  void OpenDevices();
  void EndFrame() override;
  void OnPause(bool isPaused) override;
  int ChooseChannel(const Sound& sound) const;
  void ApplyVolume(int channel) const;
  void Silence(int channel);

  std::array<Channel, kChannelCount> _channels;
  std::array<bool, 3> _isMuted{};
  std::vector<Ref<Transform>> _listeners;
  std::uint64_t _lastSerial = 0;
  bool _mayOpenDevices = false;
  bool _hasDevice = false;
  std::shared_ptr<void> _motor;
};

}  // namespace Engine
