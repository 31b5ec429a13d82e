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

 protected:
  void OnEnable() override;

  bool _usesRealTime = false;

 private:
  friend class AnimationSystem;

  virtual void Animate(float seconds) = 0;

  bool _isListed = false;
};

}  // namespace Engine
