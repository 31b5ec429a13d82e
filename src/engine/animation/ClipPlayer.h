#pragma once

#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Plays one clip at a time on its object. Unless told otherwise, it plays its "clip" whenever it is enabled.
class ClipPlayer final : public Animated {
 public:
  const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<AnimationClip> clip) { _clip = std::move(clip); }
  std::vector<std::pair<const AnimationClip*, const SceneObject*>> Clips() const override;
  void SetPlaysAutomatically(bool plays) { _playsAutomatically = plays; }

  /// Each starts from the beginning at normal speed, and shows the first keys at once.
  void Play() { Play(_clip); }
  void Play(const std::shared_ptr<AnimationClip>& clip);
  /// By the name of "clip" or of one of "clips"; answers whether there is one.
  bool Play(std::string_view name);
  /// Ties a clip to the fields that it drives ahead of its first play, which then asks for no memory. "clip" and
  /// "clips" are tied as the player enters the scene. A clip that drives something not there yet is tied when played.
  void Prepare(const std::shared_ptr<AnimationClip>& clip);
  void SetSpeed(float speed) { _speed = speed; }
  /// Leaves the fields where they are.
  void Stop() { _playing = nullptr; }
  bool IsPlaying() const { return _playing && !_playing->IsOver(); }
  /// For a component that has this player play its clip: while the content is checked, refuses each track of the clip
  /// that leads to nothing here.
  void CheckPlays(Fields& fields, const std::shared_ptr<AnimationClip>& clip) const {
    if (clip) CheckClip(fields, *clip, GetSceneObject());
  }

  void Describe(Fields& fields) override;

 private:
  void OnEnterScene() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate(float seconds) override;
  void Prefetch(int stage) const override;

  ClipPlayback& PlaybackOf(const std::shared_ptr<AnimationClip>& clip);

  std::shared_ptr<AnimationClip> _clip;
  std::vector<std::shared_ptr<AnimationClip>> _clips;
  bool _playsAutomatically = true;

  std::list<ClipPlayback> _playbacks;
  ClipPlayback* _playing = nullptr;
  float _speed = 1;
};

}  // namespace Engine
