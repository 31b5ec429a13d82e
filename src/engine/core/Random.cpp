/*
 * Turns one 64-bit state into floats, integers and points. Each draw advances the state, so the
 * order of calls decides which values a seed gives.
 */
#include "engine/core/Random.h"

namespace Engine {

std::uint64_t RandomStream::NextBits() {
  // SplitMix64.
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float RandomStream::Value() {
  constexpr std::uint64_t kLargestExactFloat = (1 << 24) - 1;
  return static_cast<float>(NextBits() & kLargestExactFloat) / kLargestExactFloat;
}

int RandomStream::Range(int min, int max) {
  if (min == max) return min;
  // Taken in 64 bits, so that no pair of ints overflows. A `max` below `min` counts down: 5 to 2
  // gives 5, 4 or 3.
  const std::int64_t span = static_cast<std::int64_t>(max) - min;
  const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 RandomStream::InsideUnitCircle() {
  // The root spreads points evenly over the area instead of crowding them at the centre.
  const float radius = std::sqrt(Value());
  return OnUnitCircle() * radius;
}

RandomStream& Random::Stream() {
  static RandomStream stream;
  return stream;
}

}  // namespace Engine
