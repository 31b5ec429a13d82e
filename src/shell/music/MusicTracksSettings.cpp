/*
 * Names the fields of the music settings and of each track in them.
 */
#include "shell/music/MusicTracksSettings.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"

namespace Feature::MusicManager {

void MusicTracksSettings::MusicTrack::Describe(Engine::Fields& fields) {
  // Only the clip's reference is required; the volume has a default of 1.
  fields("_trackReference", _trackReference).Required();
  fields("_volume", _volume);
}

void MusicTracksSettings::Describe(Engine::Fields& fields) {
  fields("_menuMusic", _menuMusic);
  fields("_gameplayMusic", _gameplayMusic);
  fields("_fadeInOutDuration", _fadeInOutDuration);
}

}  // namespace Feature::MusicManager
