#pragma once

#include "engine/async/Task.h"

// Waits for frames and time. One whose token is cancelled throws the cancellation at its next frame.
namespace Engine {

enum class ResumePoint { NextFrame, NextPhysicsStep, EndOfFrame };

/// A wait for a point of the frame. It allocates nothing, so a loop may use one every frame.
struct [[nodiscard]] FrameWait {
  bool IsDone() const { return token.IsCancellationRequested(); }
  void ResumeWhenDone(Ref<Detail::Coroutine> coroutine) const;
  void GetResult() const { token.ThrowIfCancellationRequested(); }

  ResumePoint point;
  CancellationToken token;
};

/// Resumes in the next frame, after the components' `OnFrame`.
inline FrameWait NextFrame(CancellationToken token = {}) { return {ResumePoint::NextFrame, std::move(token)}; }
/// Resumes after the next physics step.
inline FrameWait NextPhysicsStep(CancellationToken token = {}) {
  return {ResumePoint::NextPhysicsStep, std::move(token)};
}
/// Resumes once the frame has been laid out and drawn.
inline FrameWait EndOfFrame(CancellationToken token = {}) { return {ResumePoint::EndOfFrame, std::move(token)}; }

Task<> DelayFrames(int frames, CancellationToken token = {});
/// Waits for seconds of game time, and for one frame at the least.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayRealTime(float seconds, CancellationToken token = {});

}  // namespace Engine
