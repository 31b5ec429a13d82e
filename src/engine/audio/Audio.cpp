/*
 * Forwards calls on clips, voices and sound settings to the runtime's `AudioSystem`. A `Voice`
 * holds only a channel and a serial, so that system decides whether it still stands for a running
 * sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {
namespace {

AudioSystem& Mixer() { return Runtime::Get<AudioSystem>(); }

}  // namespace

std::shared_ptr<Asset> AudioClip::Load(const std::filesystem::path& file) { return Mixer().LoadClip(file); }

bool Voice::IsPlaying() const { return Mixer().IsPlaying(*this); }
void Voice::SetVolume(float volume) const { Mixer().SetVolume(*this, volume); }
void Voice::Stop() const { Mixer().Stop(*this); }

Voice Audio::Play(const Sound& sound) { return Mixer().Play(sound); }
bool Audio::IsMuted(AudioTrack track) { return Mixer().IsMuted(track); }
void Audio::SetMuted(AudioTrack track, bool isMuted) { Mixer().SetMuted(track, isMuted); }
bool Audio::AreHapticsEnabled() { return Mixer().areHapticsEnabled; }
// This only sets the flag that `Vibrate` checks: a vibration already running is not stopped here.
void Audio::SetHapticsEnabled(bool areEnabled) { Mixer().areHapticsEnabled = areEnabled; }
void Audio::Vibrate(float strength, float seconds) { Mixer().Vibrate(strength, seconds); }

}  // namespace Engine
