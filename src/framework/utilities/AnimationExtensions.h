#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Math.h"

namespace Common::UtilitiesExtensions::AnimationExtensions {

/// Makes the clip the player's own and plays it. Without a clip it changes nothing and answers false.
inline bool SetAndAutoPlay(Engine::ClipPlayer& animation, const std::shared_ptr<Engine::AnimationClip>& animationClip,
                           float speed = 1) {
  if (!animationClip) return false;
  animation.Stop();
  animation.SetClip(animationClip);
  animation.SetPlaysAutomatically(true);
  const bool hasStarted = animation.Play(animationClip->Name());
  if (!Engine::Math::Approximately(speed, 1)) animation.SetSpeed(speed);
  return hasStarted;
}

}  // namespace Common::UtilitiesExtensions::AnimationExtensions
