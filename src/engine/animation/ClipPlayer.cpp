/*
 * Keeps one playback for each clip it has met and points to the one that is playing. Entering the
 * scene makes the playbacks of the listed clips early, and playing any other clip makes its own on
 * demand. Playing restarts the chosen playback, and each later update advances it by the scaled
 * time until it is over.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields) {
  Animated::Describe(fields);
  fields("clip", _clip);
  fields("clips", _clips);
  fields("playAutomatically", _playsAutomatically);
  CheckClips(fields);
}

std::vector<std::pair<const AnimationClip*, const SceneObject*>> ClipPlayer::Clips() const {
  std::vector<std::pair<const AnimationClip*, const SceneObject*>> clips;
  if (_clip) clips.emplace_back(_clip.get(), &GetSceneObject());
  for (const auto& clip : _clips) {
    if (clip) clips.emplace_back(clip.get(), &GetSceneObject());
  }
  return clips;
}

// Clips are told apart by address, not by name. The playbacks sit in a list, whose elements stay
// put as it grows, so `_playing` remains valid when another clip is added.
ClipPlayback& ClipPlayer::PlaybackOf(const std::shared_ptr<AnimationClip>& clip) {
  const auto known = std::ranges::find(_playbacks, clip.get(), [](const auto& playback) { return &playback.Clip(); });
  return known != _playbacks.end() ? *known : _playbacks.emplace_back(clip, GetSceneObject());
}

void ClipPlayer::Prepare(const std::shared_ptr<AnimationClip>& clip) {
  if (!clip) return;
  try {
    PlaybackOf(clip);
  } catch (const ContentError&) {
    // Said again when it is played, if it is still not there then.
  }
}

void ClipPlayer::OnEnterScene() {
  Animated::OnEnterScene();
  Prepare(_clip);
  for (const auto& clip : _clips) Prepare(clip);
}

void ClipPlayer::Play(const std::shared_ptr<AnimationClip>& clip) {
  if (!clip) return Stop();
  _playing = &PlaybackOf(clip);
  // Each play resets the speed, so `SetSpeed` has to be called after it to have an effect.
  _speed = 1;
  _playing->Restart();
  _playing->Advance(0, EventRaised);
}

bool ClipPlayer::Play(std::string_view name) {
  const auto isNamed = [name](const auto& clip) { return clip && clip->Name() == name; };
  const auto listed = std::ranges::find_if(_clips, isNamed);
  // "clip" wins over an entry of "clips" with the same name, and among those the first one wins.
  if (!isNamed(_clip) && listed == _clips.end()) return false;
  Play(isNamed(_clip) ? _clip : *listed);
  return true;
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (_playsAutomatically && !IsPlaying()) Play();
}

void ClipPlayer::Prefetch(int stage) const {
  // The playback, and then what it drives.
  static_assert(kPrefetchStages == 2 + ClipPlayback::kPrefetchStages);
  if (!_playing || stage == 0) return;
  if (stage == 1) {
    __builtin_prefetch(_playing);
    // The last byte is asked for as well, since the playback may reach into another cache line
    // than the one it starts in.
    __builtin_prefetch(reinterpret_cast<const char*>(_playing + 1) - 1);
  } else {
    _playing->Prefetch(stage - 2);
  }
}

void ClipPlayer::Animate(float seconds) {
  if (IsPlaying()) _playing->Advance(seconds * _speed, EventRaised);
}

}  // namespace Engine
