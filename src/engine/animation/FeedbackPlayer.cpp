/*
 * Starts a sound, a vibration, particles and a clip together from one call. Only the clip needs
 * updates afterwards, so the animating flag is up just while it runs, and a looping sound is held
 * by its voice until it is stopped.
 */
#include "engine/animation/FeedbackPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void FeedbackPlayer::Describe(Fields& fields) {
  Animated::Describe(fields);
  fields("sound", _sound.clip);
  fields("track", _sound.track);
  fields("volume", _sound.volume);
  fields("loop", _sound.loops);
  fields("spatial", _isSpatial);
  fields("haptic", _hapticStrength);
  fields("hapticSeconds", _hapticSeconds);
  fields("particles", _particles);
  fields("clip", _clip);
  fields("target", _target);
  fields("playOnEnable", _playsOnEnable);
  CheckClips(fields);
}

std::vector<std::pair<const AnimationClip*, const SceneObject*>> FeedbackPlayer::Clips() const {
  if (!_clip) return {};
  return {{_clip.get(), _target ? _target.Get() : &GetSceneObject()}};
}

void FeedbackPlayer::Play() {
  // This comes before `_voice` is replaced, or a sound still looping could no longer be stopped
  // through it. It also comes before the activity check, so a call on an inactive object still
  // ends what was playing.
  Stop();
  if (!GetSceneObject().IsActiveInHierarchy()) return;

  _sound.position = _isSpatial ? std::optional(GetTransform().Position()) : std::nullopt;
  _voice = Audio::Play(_sound);
  if (_hapticStrength > 0) Audio::Vibrate(_hapticStrength, _hapticSeconds);
  for (const Ref<ParticleSystem>& particles : _particles) {
    if (particles) particles->Play();
  }
  if (_clip) {
    // Made on the first play and kept, so the object that the clip drives is settled then.
    // `Animate` and `Prefetch` use the playback without a check, which is why the flag goes up
    // only after this.
    if (!_playback) _playback.emplace(_clip, _target ? *_target : GetSceneObject());
    _playback->Restart();
    _isAnimating = true;
  }
}

void FeedbackPlayer::Stop() {
  _isAnimating = false;
  if (_sound.loops) _voice.Stop();
}

void FeedbackPlayer::RestoreInitialValues() {
  if (_playback) _playback->RestoreInitialValues();
}

void FeedbackPlayer::OnEnable() {
  Animated::OnEnable();
  if (_playsOnEnable) Play();
}

void FeedbackPlayer::Prefetch(int stage) const {
  // Its own playback needs no stage of its own.
  const int playbackStage = stage - (kPrefetchStages - ClipPlayback::kPrefetchStages);
  if (playbackStage >= 0) _playback->Prefetch(playbackStage);
}

void FeedbackPlayer::Animate(float seconds) {
  _playback->Advance(seconds, EventRaised);
  if (_playback->IsOver()) _isAnimating = false;
}

}  // namespace Engine
