/*
 * Holds the menu's track, the battle tracks and the fade time for the music manager. Tracks are
 * handed out as mutable references, because clips are loaded and released through them.
 */
#pragma once

#include <vector>

#include "engine/assets/AssetHandle.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace Feature::MusicManager {

class MusicTracksSettings final : public Engine::Asset {
 public:
  class MusicTrack {
   public:
    Engine::AssetReferenceTo<Engine::AudioClip>& TrackReference() { return _trackReference; }
    float Volume() const { return _volume; }

    void Describe(Engine::Fields& fields);

   private:
    Engine::AssetReferenceTo<Engine::AudioClip> _trackReference;
    float _volume = 1;
  };

  MusicTrack& MenuMusic() { return _menuMusic; }
  // The music manager keeps pointers to these entries, so the list must not change while one is in
  // use.
  std::vector<MusicTrack>& GameplayMusic() { return _gameplayMusic; }
  float FadeInOutDuration() const { return _fadeInOutDuration; }

  void Describe(Engine::Fields& fields) override;

 private:
  MusicTrack _menuMusic;
  std::vector<MusicTrack> _gameplayMusic;
  float _fadeInOutDuration = 1;
};

}  // namespace Feature::MusicManager
