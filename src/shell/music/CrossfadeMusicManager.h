/*
 * Declares the music categories, the interface through which music is asked for, and the manager
 * behind it. Callers name a category only; the manager chooses the track from its settings.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/assets/Disposables.h"
#include "shell/music/MusicTracksSettings.h"

namespace Engine {
class AudioSource;
}

namespace Feature::MusicManager {

// None stands for no track. It is also the manager's first category, so an opening request for it
// changes nothing.
enum class MusicCategory { None, Menu, Gameplay };

class IMusicManager {
 public:
  virtual ~IMusicManager() = default;
  virtual void Play(MusicCategory musicCategory) = 0;
  virtual void Stop() = 0;
};

/// Plays one looping track at a time, and cross-fades when the category changes. Of quick requests the last one wins.
class CrossfadeMusicManager final : public Engine::Component, public IMusicManager, public Common::IDisposable {
 public:
  void Play(MusicCategory musicCategory) override;
  void Stop() override { Play(MusicCategory::None); }
  void Dispose() override;

 private:
  using MusicTrack = MusicTracksSettings::MusicTrack;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

  MusicTrack* SelectTrack(MusicCategory musicCategory) const;
  Engine::Task<> PlayTrack(MusicTrack* track);
  Engine::Task<> LoadAndSwitchToTrack(MusicTrack* track, Engine::CancellationToken token);
  Engine::Task<bool> LoadIntoAlternative(MusicTrack* track);
  Engine::Task<> FadeInOut(Engine::Ref<Engine::AudioSource> audioSource, MusicTrack* track, bool isFadeOut,
                           Engine::CancellationToken token);
  // Takes the pointer by reference, since the member itself has to become null.
  static void Unload(Engine::AudioSource& audioSource, MusicTrack*& track);

  Engine::Ref<Engine::AudioSource> _audioMain;
  Engine::Ref<Engine::AudioSource> _audioAlternative;
  std::shared_ptr<MusicTracksSettings> _settings;

  // The latest switch. The next one awaits it, so that two never work on the sources at once.
  Engine::Task<> _trackLoading;
  Engine::CancellationSource _currentCancellationTokenSource;
  // Not owned: it points into `_settings`, as `_requestedTrack` does.
  MusicTrack* _currentTrack = nullptr;
  // Set from the start of a switch until it ends or fails.
  MusicTrack* _requestedTrack = nullptr;
  // The category last asked for, which may not be heard yet.
  MusicCategory _currentCategory = MusicCategory::None;
};

}  // namespace Feature::MusicManager
