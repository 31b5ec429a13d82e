#include "engine/animation/Animated.h"

#include <array>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class AnimationSystem final : public System {
 public:
  void Add(Animated& animated) {
    if (std::exchange(animated._isListed, true)) return;
    _animated.emplace_back(animated);
    if (_busy.capacity() < _animated.capacity()) _busy.reserve(_animated.capacity());
  }

 private:
  void UpdateAnimations() override {
    _busy.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _animated.size(); ++i) {
      if (i + kLookAhead < _animated.size()) PrefetchObject(_animated[i + kLookAhead]);
      Ref<Animated>& animated = _animated[i];
      if (animated) {
        // Written only when it changes, since most stay listed.
        const bool isRunning = animated->IsActiveAndEnabled();
        if (animated->_isListed != isRunning) animated->_isListed = isRunning;
      }
      if (!animated || !animated->_isListed) continue;
      if (animated->_isAnimating) _busy.push_back(kept);
      if (kept != i) _animated[kept] = animated;
      ++kept;
    }
    _animated.erase(_animated.begin() + static_cast<std::ptrdiff_t>(kept), _animated.end());

    // By index: a clip may switch on an object that has an animation of its own. Those that were busy as the frame's
    // animations began ask for their memory a stage at a time while the busy ones before them play, so that it is there
    // by the time that they play themselves. Only the list grows meanwhile, so their places hold.
    constexpr std::size_t kStages = Animated::kPrefetchStages;
    std::array<std::size_t, kStages> nextToPrefetch{};
    std::size_t nextBusy = 0;
    for (std::size_t i = 0; i < _animated.size(); ++i) {
      while (nextBusy < _busy.size() && _busy[nextBusy] < i) ++nextBusy;
      for (std::size_t stage = 0; stage < kStages; ++stage) {
        const std::size_t end = std::min(_busy.size(), nextBusy + (kStages - stage) * kStageSpacing + 1);
        for (std::size_t& next = nextToPrefetch[stage]; next < end; ++next) Prefetch(_busy[next], stage);
      }
      Animate(*_animated[i]);
    }
  }

  void Prefetch(std::size_t index, std::size_t stage) const {
    const Animated* animated = _animated[index].Get();
    if (animated && animated->_isAnimating) animated->Prefetch(static_cast<int>(stage));
  }

  static void PrefetchObject(const Ref<Animated>& animated) { Engine::Prefetch(animated.Get(), kObjectBytes); }

  static constexpr std::size_t kLookAhead = 16;
  /// How many busy animations apart the stages of asking for their memory are.
  static constexpr std::size_t kStageSpacing = 2;
  /// Enough for the fields of the animations that play every frame.
  static constexpr std::size_t kObjectBytes = 192;

  static void Animate(Animated& animated) {
    if (!animated.IsActiveAndEnabled() || !animated._isAnimating) return;
    try {
      animated.Animate(animated._usesRealTime ? std::min(Clock::RealFrameTime(), Clock::kLongestFrame)
                                              : Clock::FrameTime());
    } catch (...) {
      Log::Exception(std::current_exception(), animated.GetSceneObject().Path());
    }
  }

  std::vector<Ref<Animated>> _animated;
  /// The places in the list of those that were busy as the frame's animations began.
  std::vector<std::size_t> _busy;
};

void Animated::Describe(Fields& fields) { fields("realTime", _usesRealTime); }

void Animated::OnEnable() { Runtime::Get<AnimationSystem>().Add(*this); }

void Animated::CheckClip(Fields& fields, const AnimationClip& clip, const SceneObject& root) {
  // In play, a clip may also drive what is added to its object later, and is tied to it then.
  if (!fields.IsValidating() || !AssetLibrary::Current().IsChecking()) return;
  for (const AnimationClip::Track& track : clip.Tracks()) {
    std::string missing;
    const auto field = AnimatedField::Find(const_cast<SceneObject&>(root), track.address, missing);
    std::optional<ContentFault> fault = field ? track.Misfit(*field) : std::nullopt;
    if (!field) {
      fault = ContentFault{track.file, track.place,
                           Format("\"{0}\", a track of the clip \"{1}\", leads to nothing: {2}", track.address,
                                  track.writtenIn, missing)};
    }
    if (!fault) continue;
    // Under the file where the track is written, however many objects play it, so that it is told once.
    if (fault->file.empty() && fault->place.empty()) {
      fields.Refuse(fault->message);
    } else {
      fields.RefuseAt(*fault);
    }
  }
}

void Animated::CheckClips(Fields& fields) const {
  if (!fields.IsValidating()) return;
  for (const auto& [clip, root] : Clips()) CheckClip(fields, *clip, *root);
}

}  // namespace Engine
