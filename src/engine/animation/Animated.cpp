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
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _animated.size(); ++i) {
      if (i + kLookAhead < _animated.size()) PrefetchObject(_animated[i + kLookAhead]);
      Ref<Animated>& animated = _animated[i];
      if (animated) animated->_isListed = animated->IsActiveAndEnabled();
      if (!animated || !animated->_isListed) continue;
      if (kept != i) _animated[kept] = std::move(animated);
      ++kept;
    }
    _animated.erase(_animated.begin() + static_cast<std::ptrdiff_t>(kept), _animated.end());

    // By index: a clip may switch on an object that has an animation of its own. Each animation asks for its memory a
    // stage at a time while those before it play, so that it is there by the time that it plays itself.
    constexpr std::ptrdiff_t kStages = Animated::kPrefetchStages;
    for (std::ptrdiff_t i = -kStages * kStageSpacing; i < std::ssize(_animated); ++i) {
      for (std::ptrdiff_t stage = 0; stage < kStages; ++stage) {
        const std::ptrdiff_t ahead = i + (kStages - stage) * kStageSpacing;
        if (ahead < 0 || ahead >= std::ssize(_animated)) continue;
        if (const Animated* animated = _animated[ahead].Get()) animated->Prefetch(static_cast<int>(stage));
      }
      if (i >= 0) Animate(*_animated[i]);
    }
  }

  static void PrefetchObject(const Ref<Animated>& animated) {
    const auto* bytes = reinterpret_cast<const char*>(animated.Get());
    if (!bytes) return;
    for (std::size_t offset = 0; offset < kObjectBytes; offset += kCacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + kObjectBytes - 1);
  }

  static constexpr std::size_t kLookAhead = 8;
  /// How many animations apart the stages of asking for memory are, since many are idle and done with at once.
  static constexpr std::ptrdiff_t kStageSpacing = 4;
  static constexpr std::size_t kCacheLine = 64;
  /// Enough for the fields of the animations that play every frame.
  static constexpr std::size_t kObjectBytes = 192;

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
