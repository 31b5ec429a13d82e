#include "engine/animation/Tween.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace Engine {

struct Tween::State {
  float TotalSeconds() const { return loops == kForever ? INFINITY : delay + seconds * static_cast<float>(loops); }
  bool IsActive() const { return !isOver && target.IsAlive(); }

  /// Shows the moment that lies this long after the tween was made, and completes it at its end.
  void GoTo(float time) {
    if (time < delay || !IsActive()) return;
    const bool isAtEnd = time >= TotalSeconds();
    const float turns = isAtEnd || seconds <= 0 ? static_cast<float>(loops) : (time - delay) / seconds;
    const int turn = isAtEnd ? loops - 1 : static_cast<int>(turns);
    const float progress = turns - static_cast<float>(turn);
    if (std::exchange(lastTurn, turn) != turn && !children.empty()) RepeatChildren();
    Show(Evaluate(ease, loopType == LoopType::Yoyo && turn % 2 == 1 ? 1 - progress : progress));
    if (isAtEnd) End(true);
  }

  void Show(float progress) {
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) apply(progress);
    for (const auto& [start, child] : children) {
      if (IsActive()) child->GoTo(progress >= 1 ? child->TotalSeconds() : progress * seconds - start);
    }
  }

  /// Steps that are over cannot be played backwards.
  void RefuseYoyoSequence() const {
    if (loopType == LoopType::Yoyo && !children.empty()) throw ArgumentError("A sequence can only loop by restarting.");
  }

  void RepeatChildren() {
    Show(1);
    for (const auto& [start, child] : children) child->isOver = false;
  }

  void End(bool hasCompleted) {
    if (std::exchange(isOver, true)) return;
    for (const auto& [start, child] : children) child->End(false);
    if (hasCompleted && onComplete && target.IsAlive()) onComplete();
    if (!completion) return;
    if (token.IsCancellationRequested()) completion->TrySetCanceled();
    completion->TrySetResult();
  }

  Lifetime target;
  float seconds = 0;
  Begin begin;
  Apply apply;
  Callback onComplete;
  std::vector<std::pair<float, std::shared_ptr<State>>> children;
  std::optional<CompletionSource<>> completion;
  CancellationToken token;
  float delay = 0;
  float elapsed = 0;
  float lastChildStart = 0;
  int loops = 1;
  int lastTurn = 0;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool usesRealTime = false;
  bool isInSequence = false;
  bool isOver = false;
  /// The target, and the object of a component, only to ask for their memory ahead of an update: they may be gone.
  const void* targetMemory = nullptr;
  const void* targetObjectMemory = nullptr;
};

class TweenSystem final : public System {
 public:
  /// Takes the room for a busy battle's tweens at once, so that they cost no allocation once it has begun.
  TweenSystem() {
    tweens.reserve(kMostSpares);
    _spares.reserve(kMostSpares);
    while (_spares.size() < kMostSpares) {
      _spares.push_back(std::allocate_shared<Tween::State>(Detail::PoolAllocator<Tween::State>()));
    }
  }

  std::vector<Tween> tweens;

  /// A state to fill, made anew only when none is left over from tweens that are over.
  std::shared_ptr<Tween::State> MakeState(Tween::State state) {
    // One that a handle kept past its end goes back to the pool of the engine's small states when the handle lets go.
    if (_spares.empty()) {
      return std::allocate_shared<Tween::State>(Detail::PoolAllocator<Tween::State>(), std::move(state));
    }
    std::shared_ptr<Tween::State> spare = std::move(_spares.back());
    _spares.pop_back();
    KeepingChildrenRoom(*spare, [&] { *spare = std::move(state); });
    return spare;
  }

 private:
  static constexpr std::size_t kMostSpares = 512;
  static constexpr std::size_t kLookAhead = 4;
  static constexpr std::size_t kTargetBytes = 256;
  static constexpr std::size_t kTargetObjectBytes = 128;

  /// Does `reset` to the state, which leaves it without children but with the room that its list of them had.
  template <typename Reset>
  static void KeepingChildrenRoom(Tween::State& state, Reset reset) {
    auto children = std::move(state.children);
    children.clear();
    reset();
    state.children = std::move(children);
  }

  void UpdateTweens() override {
    // Those that a callback makes wait for the next frame. Only this system drops a state from the list, and not
    // before all are updated, so each lives through its update even when a callback makes the list grow.
    for (std::size_t i = 0; i < std::min(tweens.size(), 2 * kLookAhead); ++i) Prefetch(*tweens[i]._state);
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (i + 2 * kLookAhead < count) Prefetch(*tweens[i + 2 * kLookAhead]._state);
      if (i + kLookAhead < count) PrefetchTarget(*tweens[i + kLookAhead]._state);
      Tween::State& tween = *tweens[i]._state;
      if (!tween.isInSequence) Update(tween);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      std::shared_ptr<Tween::State>& tween = tweens[i]._state;
      if (!tween->isOver && !tween->isInSequence) {
        if (kept != i) tweens[kept]._state = std::move(tween);
        ++kept;
      } else if (!tween->isInSequence) {
        Recycle(std::move(tween));
      }
    }
    tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(kept), tweens.end());
  }

  /// Asks for the memory of a state that is about to be updated, so that the updates need not wait for it one by one.
  static void Prefetch(const Tween::State& state) { Engine::Prefetch(&state, sizeof(Tween::State)); }

  /// Asks for the first lines of the target, which the update is likely to read or write, once the state is there.
  static void PrefetchTarget(const Tween::State& state) {
    Engine::Prefetch(state.targetMemory, kTargetBytes);
    Engine::Prefetch(state.targetObjectMemory, kTargetObjectBytes);
  }

  /// Keeps the state of a tween that is over, and those of the steps of a sequence, unless some handle can still see
  /// it.
  void Recycle(std::shared_ptr<Tween::State> state) {
    if (state.use_count() != 1 || _spares.size() >= kMostSpares) return;
    for (auto& [start, child] : state->children) Recycle(std::move(child));
    KeepingChildrenRoom(*state, [&] { *state = {}; });  // Lets go of whatever the functions hold.
    _spares.push_back(std::move(state));
  }

  static void Update(Tween::State& tween) {
    try {
      if (!tween.IsActive() || tween.token.IsCancellationRequested()) return tween.End(false);
      tween.elapsed += tween.usesRealTime ? Clock::RealFrameTime() : Clock::FrameTime();
      tween.GoTo(tween.elapsed);
    } catch (...) {
      Log::Exception(std::current_exception(), "a tween");
      tween.isOver = false;
      tween.End(false);
    }
  }

  std::vector<std::shared_ptr<Tween::State>> _spares;
};

Tween::Tween(const Object& target, float seconds, Begin begin) {
  TweenSystem& system = Runtime::Get<TweenSystem>();
  _state = system.MakeState(State{target.GetLifetime(), std::max(0.0f, seconds), std::move(begin)});
  _state->targetMemory = &target;
  if (const auto* component = dynamic_cast<const Component*>(&target)) {
    _state->targetObjectMemory = &component->GetSceneObject();
  }
  system.tweens.push_back(*this);
}

Tween Tween::Sequence(const Object& target) { return Tween(target, 0, nullptr).SetEase(Ease::Linear); }

void Tween::KillAll(const Object& target, bool complete) {
  const Lifetime lifetime = target.GetLifetime();
  const std::vector<Tween>& tweens = Runtime::Get<TweenSystem>().tweens;
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]._state->target == lifetime) Tween(tweens[i]).Kill(complete);
  }
}

Tween Tween::SetEase(Ease ease) const {
  _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  _state->loops = loops < 0 ? kForever : std::max(loops, 1);
  _state->loopType = type;
  _state->RefuseYoyoSequence();
  return *this;
}

Tween Tween::UseRealTime() const {
  _state->usesRealTime = true;
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  _state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(const Tween& next) const { return Insert(_state->seconds, next); }
Tween Tween::Join(const Tween& other) const { return Insert(_state->lastChildStart, other); }

Tween Tween::AppendInterval(float seconds) const {
  _state->lastChildStart = _state->seconds;
  _state->seconds += seconds;
  return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
  Tween moment;
  moment._state =
      Runtime::Get<TweenSystem>().MakeState(State{.target = _state->target, .onComplete = std::move(callback)});
  return Append(moment);
}

Tween Tween::Insert(float time, const Tween& child) const {
  if (child._state->loops == kForever) throw ArgumentError("An endless tween cannot be part of a sequence.");
  child._state->isInSequence = true;
  _state->children.emplace_back(time, child._state);
  _state->lastChildStart = time;
  _state->seconds = std::max(_state->seconds, time + child._state->TotalSeconds());
  _state->RefuseYoyoSequence();
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill(bool complete) const {
  const std::shared_ptr<State> state = _state;  // A callback may replace this handle.
  if (!state) return;
  if (complete && state->loops != kForever) state->GoTo(state->TotalSeconds());
  state->End(false);
}

Task<> Tween::Completion(CancellationToken token) const {
  if (!IsActive()) return {};
  if (!_state->completion) _state->completion.emplace();
  _state->token = std::move(token);
  return _state->completion->GetTask();
}

}  // namespace Engine
