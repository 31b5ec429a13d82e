/*
 * Passes the switches on to the engine's haptics and mute states. It keeps no copy, so each getter
 * tells what the engine holds now.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Feature::MusicManager {

/// The player's three switches. A muted track plays on unheard.
class FeedbackListener final : public Engine::Component {
 public:
  bool IsHapticEnabled() const { return Engine::Audio::AreHapticsEnabled(); }
  void SetIsHapticEnabled(bool isEnabled) { Engine::Audio::SetHapticsEnabled(isEnabled); }

  bool IsMusicEnabled() const { return !Engine::Audio::IsMuted(Engine::AudioTrack::Music); }
  void SetIsMusicEnabled(bool isEnabled) { SetAudioEnabled(Engine::AudioTrack::Music, isEnabled); }

  // Effects answers for Interface as well, because the setter below changes both together.
  bool IsSoundEnabled() const { return !Engine::Audio::IsMuted(Engine::AudioTrack::Effects); }
  void SetIsSoundEnabled(bool isEnabled) {
    SetAudioEnabled(Engine::AudioTrack::Effects, isEnabled);
    SetAudioEnabled(Engine::AudioTrack::Interface, isEnabled);
  }

 private:
  // The engine keeps "muted" where callers say "enabled", hence the negation.
  static void SetAudioEnabled(Engine::AudioTrack track, bool audioEnabled) {
    Engine::Audio::SetMuted(track, !audioEnabled);
  }
};

}  // namespace Feature::MusicManager
