/*
 * Cross-fades music between two looping sources. Play picks a track and PlayTrack cancels the
 * request before it, waits for that one to end and starts LoadAndSwitchToTrack, which loads into
 * the alternative source, fades both sources together and swaps their roles. `_currentTrack` goes
 * with `_audioMain` and `_requestedTrack` with `_audioAlternative`, so sources and tracks have to
 * be swapped together.
 */
#include "shell/music/CrossfadeMusicManager.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/IListExtensions.h"

namespace Feature::MusicManager {

using namespace Engine;

void CrossfadeMusicManager::Describe(Fields& fields) {
  fields("_audioMain", _audioMain).Required();
  fields("_audioAlternative", _audioAlternative).Required();
  fields("_settings", _settings).Required();
}

void CrossfadeMusicManager::OnCreate() {
  for (const Ref<AudioSource>& source : {_audioMain, _audioAlternative}) {
    source->SetLoops(true);
    // Activating the scene object is what starts a source, so its clip must be set before
    // FadeInOut activates it.
    source->SetPlaysOnEnable(true);
    source->GetSceneObject().SetActive(false);
  }
}

void CrossfadeMusicManager::Play(MusicCategory musicCategory) {
  // The category is stored before anything is loaded, so asking for it twice in a row picks no
  // second track: Menu, Menu, Gameplay makes two requests.
  if (std::exchange(_currentCategory, musicCategory) != musicCategory) PlayTrack(SelectTrack(musicCategory)).Forget();
}

void CrossfadeMusicManager::Dispose() {
  _currentCancellationTokenSource.Cancel();
  Unload(*_audioMain, _currentTrack);
  Unload(*_audioAlternative, _requestedTrack);
  // Lets a later Play of the same category count as a change again.
  _currentCategory = MusicCategory::None;
}

CrossfadeMusicManager::MusicTrack* CrossfadeMusicManager::SelectTrack(MusicCategory musicCategory) const {
  auto& battleTracks = _settings->GameplayMusic();
  switch (musicCategory) {
    case MusicCategory::None:
      return nullptr;
    case MusicCategory::Menu:
      return &_settings->MenuMusic();
    case MusicCategory::Gameplay:
      // A random index needs at least one entry.
      if (battleTracks.empty()) return nullptr;
      return &battleTracks[Common::UtilitiesExtensions::IListExtensions::GetRandomIndex(battleTracks)];
  }
  throw ArgumentOutOfRangeError("musicCategory");
}

Task<> CrossfadeMusicManager::PlayTrack(MusicTrack* track) {
  // A switch to this very track is no reason to stop here: a request in between has cancelled it.
  if (!track && !_requestedTrack) co_return;
  // The new source is in place before the old one is cancelled, so the token taken next belongs to
  // this request alone.
  std::exchange(_currentCancellationTokenSource, {}).Cancel();
  const CancellationToken token = _currentCancellationTokenSource.Token();

  co_await _trackLoading;
  // Several requests may have waited for the same switch. If B and C are asked for while A loads,
  // B wakes up cancelled and leaves here, and C goes on.
  if (token.IsCancellationRequested()) co_return;
  _trackLoading = LoadAndSwitchToTrack(track, token);
}

Task<> CrossfadeMusicManager::LoadAndSwitchToTrack(MusicTrack* track, CancellationToken token) {
  _requestedTrack = track;
  const bool isLoaded = !track || co_await LoadIntoAlternative(track);
  // Cancelling does not cut the load short, so the token is looked at once the load has ended.
  if (isLoaded && !token.IsCancellationRequested()) {
    co_await WhenAll(FadeInOut(_audioMain, _currentTrack, true, token),
                     FadeInOut(_audioAlternative, _requestedTrack, false, token));
  }

  // Checked again, for a request may be cancelled during the fades. The main source then keeps its
  // track, and the next fade-out starts from the volume reached.
  if (!isLoaded || token.IsCancellationRequested()) {
    Unload(*_audioAlternative, _requestedTrack);
    co_return;
  }
  Unload(*_audioMain, _currentTrack);
  std::swap(_audioMain, _audioAlternative);
  // The old track was cleared by Unload, so the swap leaves `_requestedTrack` null and the new
  // track current.
  std::swap(_currentTrack, _requestedTrack);
}

Task<bool> CrossfadeMusicManager::LoadIntoAlternative(MusicTrack* track) {
  const AssetHandle load = track->TrackReference().LoadAssetAsync();
  try {
    co_await load.Completion();
  } catch (const ContentError& error) {
    // Only a warning: the clip stays null, which makes the result false and ends the switch.
    Log::Warning(error.what());
  }
  _audioAlternative->SetClip(load.Result<AudioClip>());
  // Dispose clears `_requestedTrack`, so a load that it overtook is not reported as an error.
  if (!_audioAlternative->Clip() && _requestedTrack) Log::Error("Couldn't load music track.");
  co_return _audioAlternative->Clip() != nullptr;
}

Task<> CrossfadeMusicManager::FadeInOut(Ref<AudioSource> audioSource, MusicTrack* track, bool isFadeOut,
                                        CancellationToken token) {
  audioSource->GetSceneObject().SetActive(track != nullptr);
  if (!track) co_return;
  const Tween fade = Tweens::Property(*audioSource, &AudioSource::Volume, &AudioSource::SetVolume,
                                      isFadeOut ? 0 : track->Volume(), _settings->FadeInOutDuration());
  token.Register([fade] { fade.Kill(); });
  co_await fade.Completion();
}

void CrossfadeMusicManager::Unload(AudioSource& audioSource, MusicTrack*& track) {
  // Clears the caller's own pointer, so that a second call does not release the asset again.
  if (track) std::exchange(track, nullptr)->TrackReference().ReleaseAsset();
  audioSource.GetSceneObject().SetActive(false);
  audioSource.SetClip(nullptr);
}

}  // namespace Feature::MusicManager
