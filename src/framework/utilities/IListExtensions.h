/*
 * Helpers for picking, removing, finding, resizing and shuffling list elements. The random ones
 * draw from the engine's shared stream unless the caller passes a stream or a seed.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/Random.h"

namespace Common::UtilitiesExtensions::IListExtensions {

// An empty list has no valid index, so TakeRandom and CutRandom test for that before they call
// this.
int GetRandomIndex(const auto& source, Engine::RandomStream& rnd = Engine::Random::Stream()) {
  return rnd.Range(0, static_cast<int>(std::size(source)));
}

/// A default value when the list is empty.
template <typename List>
std::ranges::range_value_t<List> TakeRandom(const List& source, Engine::RandomStream& rnd = Engine::Random::Stream()) {
  if (std::empty(source)) return {};
  return source[GetRandomIndex(source, rnd)];
}

/// Takes a random element out of the list.
template <typename T>
T CutRandom(std::vector<T>& source) {
  if (source.empty()) return {};
  const auto chosen = source.begin() + GetRandomIndex(source);
  // Moved out before the erase, which shifts the later elements down over this slot.
  T element = std::move(*chosen);
  source.erase(chosen);
  return element;
}

/// -1 when no element satisfies the predicate.
int FindIndex(const auto& source, auto predicate) {
  const auto found = std::ranges::find_if(source, predicate);
  return found == std::end(source) ? -1 : static_cast<int>(found - std::begin(source));
}

// Growing appends copies of `fillWith` and shrinking drops elements from the end. `newSize` must
// not be negative, as it converts to an unsigned size.
template <typename T>
void Resize(std::vector<T>& list, int newSize, const T& fillWith = T()) {
  list.resize(newSize, fillWith);
}

void ShuffleInPlace(auto& source) { Engine::Random::Shuffle(source); }

// Shuffles with a stream of its own, built from the seed, instead of the shared one.
void ShuffleInPlace(auto& source, int seed) {
  Engine::RandomStream seeded(seed);
  Engine::Random::Shuffle(source, seeded);
}

}  // namespace Common::UtilitiesExtensions::IListExtensions
