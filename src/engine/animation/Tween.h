#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/async/Task.h"
#include "engine/core/InlineFunction.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

/// A change over time that ends with its target. It starts with the next update of the tweens, reads its start value
/// then, and runs on game time with `Ease::OutQuad` unless told otherwise. This is only a handle: dropping it stops
/// nothing. "engine/animation/Tweens.h" makes the usual ones.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Is handed the eased progress.
  using Apply = InlineFunction<void(float)>;
  /// Makes the function that is handed the eased progress. Called once, when the tween begins.
  using Begin = InlineFunction<Apply()>;
  using Callback = InlineFunction<void()>;

  Tween() = default;
  Tween(const Object& target, float seconds, Begin begin);

  /// An empty tween to `Append` others to. They follow its clock and its life.
  static Tween Sequence(const Object& target);
  /// Stops every tween of the target, where it is or at its end.
  static void KillAll(const Object& target, bool complete = false);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween UseRealTime() const;
  /// Called only while the target lives; anything else that it uses needs a `Ref`.
  Tween OnComplete(Callback callback) const;

  /// After everything that is in the sequence.
  Tween Append(const Tween& next) const;
  /// Together with what was appended last.
  Tween Join(const Tween& other) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;

  bool IsActive() const;
  void Kill(bool complete = false) const;
  /// Finishes when the tween completes or is killed. Cancelling the token kills the tween and cancels the task.
  Task<> Completion(CancellationToken token = {}) const;

 private:
  friend class TweenSystem;
  struct State;

  Tween Insert(float time, const Tween& child) const;

  std::shared_ptr<State> _state;
};

}  // namespace Engine
