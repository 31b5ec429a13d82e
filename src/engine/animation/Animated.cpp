#include "engine/animation/Animated.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class AnimationSystem final : public System {
 public:
  void Add(Animated& animated) {
    if (!std::exchange(animated._isListed, true)) _animated.emplace_back(animated);
  }

 private:
  void UpdateAnimations() override {
    std::erase_if(_animated, [](const Ref<Animated>& animated) {
      if (animated) animated->_isListed = animated->IsActiveAndEnabled();
      return !animated || !animated->_isListed;
    });
    // By index: a clip may switch on an object that has an animation of its own.
    for (std::size_t i = 0; i < _animated.size(); ++i) Animate(*_animated[i]);
  }

  static void Animate(Animated& animated) {
    if (!animated.IsActiveAndEnabled()) return;
    try {
      animated.Animate(animated._usesRealTime ? std::min(Clock::RealFrameTime(), Clock::kLongestFrame)
                                              : Clock::FrameTime());
    } catch (...) {
      Log::Exception(std::current_exception(), animated.GetSceneObject().Path());
    }
  }

  std::vector<Ref<Animated>> _animated;
};

void Animated::Describe(Fields& fields) { fields("realTime", _usesRealTime); }

void Animated::OnEnable() { Runtime::Get<AnimationSystem>().Add(*this); }

}  // namespace Engine
