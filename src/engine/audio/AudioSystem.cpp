/*
 * Plays clips on a fixed set of mixer channels and keeps its own record of each, so that voices
 * start, run out and stop with or without a device. `Play` chooses a channel and gives its record
 * a fresh serial, against which a `Voice` is later checked. `EndFrame` clears the records of
 * sounds that have run out; until it runs, they still count as playing. Devices are opened by the
 * first load or vibration that may do so, not by the constructor.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <span>
#include <string_view>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Leaves room for a battle's worth of effects on top of each other.
constexpr float kMasterVolume = 0.7f;
// In seconds. The same clip started again within this time is dropped, unless the new sound loops.
constexpr double kShortestRepeat = 0.03;
// In world units.
constexpr float kFullVolumeDistance = 10;
constexpr float kFullPanDistance = 30;

std::shared_ptr<void> OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (motor) SDL_HapticRumbleInit(motor);
  // A `shared_ptr` made with a null pointer and a deleter still calls that deleter, so the
  // subsystem is given back even when there is no motor.
  return std::shared_ptr<SDL_Haptic>(motor, [](SDL_Haptic* opened) {
    if (opened) SDL_HapticClose(opened);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  });
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

std::uint32_t Number(std::span<const char> bytes) {
  std::uint32_t number = 0;
  // Little-endian, so read from the last byte down: 68, 172, 0, 0 gives 172 * 256 + 68 = 44100.
  for (std::size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  return number;
}

/// Refuses what is not a WAV file, and one that is cut short, which the decoder would play in part without a word.
void CheckWave(const std::filesystem::path& file) {
  constexpr std::size_t kChunkHeader = 8;
  std::ifstream stream(file, std::ios::binary);
  const std::uintmax_t size = std::filesystem::file_size(file);
  std::array<char, 12> riff{};
  if (!stream.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
      std::string_view(riff.data() + 8, 4) != "WAVE") {
    throw ContentError("this is not a WAV sound: save it as one");
  }
  for (std::uintmax_t at = riff.size(); at + kChunkHeader <= size;) {
    std::array<char, kChunkHeader> chunk{};
    stream.seekg(static_cast<std::streamoff>(at));
    if (!stream.read(chunk.data(), chunk.size())) break;
    const std::uint32_t length = Number(std::span(chunk).subspan(4));
    if (std::string_view(chunk.data(), 4) == "data") {
      // Cannot wrap below zero, since the loop's condition leaves room for the chunk's header.
      const std::uintmax_t held = size - at - kChunkHeader;
      if (length > held) {
        throw ContentError(
            Format("the sound is cut short: the file holds {0} of its {1} bytes; make it again whole", held, length));
      }
      return;
    }
    // Chunks are padded to an even length: after one of 25 bytes at 12, the next is at 12 + 8 + 25
    // + 1 = 46.
    at += kChunkHeader + length + length % 2;
  }
  throw ContentError("the WAV file holds no sound: make it again whole");
}

}  // namespace

AudioSystem::AudioSystem() : _mayOpenDevices(!Runtime::Current().Options().isHeadless) {}

void AudioSystem::OpenDevices() {
  if (!_mayOpenDevices) return;
  // Cleared before the attempt, so that a device that fails to open is not tried again with every
  // clip.
  _mayOpenDevices = false;
  _hasDevice = OpenDevice();
  if (_hasDevice) Mix_AllocateChannels(kChannelCount);
  _motor = OpenMotor();
}

AudioSystem::~AudioSystem() {
  if (!_hasDevice) return;
  // Halts the channels and lets go of their clips while the mixer is still open.
  for (int channel = 0; channel < kChannelCount; ++channel) Silence(channel);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file) {
  CheckWave(file);
  // Comes before the samples are loaded, as the mixer converts them to the open device's format.
  // The clip gets its length even if no device is opened.
  if (!AssetLibrary::Current().IsChecking()) OpenDevices();
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) throw ContentError(SDL_GetError());
  SDL_FreeWAV(bytes);

  auto clip = std::make_shared<AudioClip>();
  // From the file's own format, not the device's: 16-bit mono at 44100 Hz makes 88200 bytes a
  // second, so 176400 bytes last 2 seconds.
  const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  clip->_seconds = static_cast<float>(length) / static_cast<float>(bytesPerSecond);
  if (_hasDevice) clip->_samples = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  return clip;
}

Voice AudioSystem::Play(const Sound& sound) {
  const int channel = sound.clip ? ChooseChannel(sound) : -1;
  // The empty voice has serial 0, which `IsPlaying` takes for a sound that is not running.
  if (channel < 0) return {};
  Silence(channel);

  const bool isPlaced = sound.position && !_listeners.empty();
  const Vector2 offset = isPlaced ? *sound.position - _listeners.back()->Position() : Vector2::Zero();
  // The distance gain stays as it is at the start: 1 up to 10 units away, 0.5 at 20. Without a
  // place or a listener the offset is zero, which means full volume on both sides.
  _channels[channel] = {sound, ++_lastSerial, Clock::PreciseRealTime(),
                        kFullVolumeDistance / std::max(kFullVolumeDistance, offset.Length())};
  if (auto* samples = static_cast<Mix_Chunk*>(sound.clip->_samples.get()); samples && _hasDevice) {
    // Only the far side is turned down: a sound 6 units to the right gets 204 of 255 on the left
    // and 255 on the right. From 21 units on, the far side stays at 0.3.
    const auto side = [](float away) {
      return Math::RoundToInt(255 * Math::Clamp(1 - away / kFullPanDistance, 0.3f, 1));
    };
    ApplyVolume(channel);
    Mix_SetPanning(channel, side(offset.x), side(-offset.x));
    Mix_PlayChannel(channel, samples, sound.loops ? -1 : 0);
  }

  Voice voice;
  voice._channel = channel;
  voice._serial = _lastSerial;
  return voice;
}

/// A free channel, or else that of the oldest sound that would end anyway; -1 when the sound is not to be played.
int AudioSystem::ChooseChannel(const Sound& sound) const {
  int chosen = -1;
  for (int i = 0; i < kChannelCount; ++i) {
    const Channel& channel = _channels[i];
    const bool hasJustStarted = Clock::PreciseRealTime() - channel.startTime < kShortestRepeat;
    // An empty channel never matches here, since `Play` asks only for sounds that have a clip.
    if (!sound.loops && channel.sound.clip == sound.clip && hasJustStarted) return -1;
    // An empty channel has serial 0 and so wins over any sound. Among a sound with serial 7, a
    // loop with 3 and a sound with 5, the last gives way; if all channels loop, the answer stays
    // -1.
    if (!channel.sound.loops && (chosen < 0 || channel.serial < _channels[chosen].serial)) chosen = i;
  }
  return chosen;
}

bool AudioSystem::IsPlaying(const Voice& voice) const {
  // Without the test for 0, an empty voice would match an empty channel.
  return voice._serial != 0 && _channels[voice._channel].serial == voice._serial;
}

void AudioSystem::SetVolume(const Voice& voice, float volume) {
  if (!IsPlaying(voice)) return;
  _channels[voice._channel].sound.volume = volume;
  ApplyVolume(voice._channel);
}

void AudioSystem::Stop(const Voice& voice) {
  if (IsPlaying(voice)) Silence(voice._channel);
}

void AudioSystem::SetMuted(AudioTrack track, bool isMuted) {
  _isMuted[static_cast<std::size_t>(track)] = isMuted;
  // Muted sounds run on at zero volume, so unmuting brings them back partway through.
  for (int channel = 0; channel < kChannelCount; ++channel) ApplyVolume(channel);
}

void AudioSystem::AddListener(Transform& listener) { _listeners.emplace_back(listener); }
// Removed wherever it stands in the list, so that the last enabled of those left is the one that
// listens.
void AudioSystem::RemoveListener(Transform& listener) { std::erase(_listeners, Ref(&listener)); }

void AudioSystem::Vibrate(float strength, float seconds) {
  OpenDevices();
  if (!_motor || !areHapticsEnabled) return;
  SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_motor.get()), Math::Clamp01(strength),
                       Math::RoundToInt(seconds * 1000));
}

void AudioSystem::EndFrame() {
  for (int i = 0; i < kChannelCount; ++i) {
    const Channel& channel = _channels[i];
    if (!channel.sound.clip || channel.sound.loops) continue;
    const bool isDue = Clock::PreciseRealTime() >= channel.startTime + channel.sound.clip->Seconds();
    // With a device the time alone is not enough: playback may lag behind the clock, and the end
    // of the sound would be cut off.
    if (isDue && !(_hasDevice && Mix_Playing(i))) Silence(i);
  }
}

void AudioSystem::OnPause(bool isPaused) {
  if (_hasDevice) (isPaused ? Mix_Pause : Mix_Resume)(-1);
}

void AudioSystem::ApplyVolume(int channel) const {
  const Channel& playing = _channels[channel];
  // The stored volume may be out of range and is clamped only here. A volume of 0.5 at 20 units
  // gives 0.25, and then 0.25 * 0.7 * 128, rounded to 22, for the mixer.
  const float gain = IsMuted(playing.sound.track) ? 0 : Math::Clamp01(playing.sound.volume) * playing.distanceGain;
  if (_hasDevice) Mix_Volume(channel, Math::RoundToInt(gain * kMasterVolume * MIX_MAX_VOLUME));
}

void AudioSystem::Silence(int channel) {
  // Halted before the record is cleared, which may drop the last hold on the samples being played.
  // The cleared serial ends any voice of this sound.
  if (_hasDevice) Mix_HaltChannel(channel);
  _channels[channel] = {};
}

}  // namespace Engine
