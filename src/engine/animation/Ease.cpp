/*
 * Turns linear progress into eased progress. Only the "in" form of each family is written out; the
 * "out" and "in-out" forms are mirrored from it, except that the bounce is written as an "out"
 * curve and mirrored back.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// In the order of `Ease`, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of the same width factor, each starting where the last one reached 1: at t = 1 /
// 2.75 the first gives 7.5625 / 7.5625 = 1.
float BounceOut(float t) {
  const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, bool isHalf) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * Math::kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: {
      const float period = isHalf ? 0.45f : 0.3f;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::kPi / period);
    }
    case Family::Back: {
      const float overshoot = 1.70158f * (isHalf ? 1.525f : 1);
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are answered here because not all curves meet them: the exponential one would give
  // 2^-10 at 0.
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  // `OutCubic` is 7 places after `InSine`: 7 / 3 = 2 picks `Cubic`, and the remainder 1 picks the
  // "out" form.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, false);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
  // For `InOutQuad` at 0.75 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace Engine
