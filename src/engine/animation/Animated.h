#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;

/// The base of the components that play clips. They run after the tweens and before `OnLateFrame`.
class Animated : public Component {
 public:
  /// Raised with the name of each clip event that is passed.
  Event<std::string_view> EventRaised;

  /// Each clip that it may play, with the object whose fields the clip's tracks are addressed from.
  virtual std::vector<std::pair<const AnimationClip*, const SceneObject*>> Clips() const { return {}; }

  void Describe(Fields& fields) override;

  /// While the whole content is checked, refuses each track of the clip that leads to nothing under `root`, the object
  /// that the clip would be played on, or that has a value of another kind than its field takes. The fault is told
  /// where the track is written: in the clip's own file, or in the template that holds it in place.
  static void CheckClip(Fields& fields, const AnimationClip& clip, const SceneObject& root);

  /// How many stages `Prefetch` comes in.
  static constexpr int kPrefetchStages = 4;

 protected:
  void OnEnable() override;
  /// `CheckClip` for each of `Clips()`.
  void CheckClips(Fields& fields) const;

  bool _usesRealTime = false;
  /// False while `Animate` would do nothing, so that it need not be called nor its memory asked for.
  bool _isAnimating = true;

 private:
  friend class AnimationSystem;

  virtual void Animate(float seconds) = 0;
  /// Asks for the memory that the next `Animate` will touch, so that it need not wait for it. It goes a stage at a
  /// time, from 0 up, and each stage reads only what those before it asked for; the last comes just before `Animate`.
  /// It changes nothing, so a stage that finds something else than it expected does no harm.
  virtual void Prefetch(int /*stage*/) const {}

  bool _isListed = false;
};

}  // namespace Engine
