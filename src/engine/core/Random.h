#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Vector2.h"

namespace Engine {

/// A sequence of random numbers that is the same for one seed on every machine.
class RandomStream {
 public:
  constexpr explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t NextBits();
  /// From 0 to 1, both included.
  float Value();
  /// Includes both ends.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// Excludes `max`; gives `min` when the two are equal.
  int Range(int min, int max);
  Vector2 OnUnitCircle() { return Vector2::FromAngle(Range(0.0f, 360.0f)); }
  Vector2 InsideUnitCircle();

 private:
  std::uint64_t _state;
};

/// The game's own stream, seeded by the runtime. What is merely drawn or heard keeps a stream of its own, so that a
/// seed gives the same game with and without a window.
namespace Random {

RandomStream& Stream();

inline float Value() { return Stream().Value(); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline Vector2 OnUnitCircle() { return Stream().OnUnitCircle(); }
inline Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

void Shuffle(auto& items, RandomStream& stream = Stream()) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[stream.Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace Engine
