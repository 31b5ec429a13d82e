/*
 * Moves a value towards a target as a critically damped spring does, with the caller keeping
 * `velocity` from one step to the next.
 */
#include "engine/core/Math.h"

namespace Engine::Math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return current;

  constexpr float kShortestSmoothTime = 0.0001f;
  smoothTime = std::max(smoothTime, kShortestSmoothTime);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + frequency * offset) * deltaTime;
  const float next = current - offset + (offset + drift) * decay;

  // A step that passes the target ends on it, at rest: from 0 towards 10, a `next` of 10.2 gives
  // 10.
  if ((target > current) == (next > target)) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return next;
}

}  // namespace Engine::Math
