/*
 * Finds the hanging curve of a given length between two points by two nested numeric searches. The
 * outer one, in DetermineCatenaryParameters, varies `a` until the length fits. For each `a` it
 * tries, DetermineCatenaryOffset runs the inner one, which shifts the curve until it meets both
 * ends. Both use Widen to enclose the root and then Bisect to close in on it.
 */
#include "framework/utilities/CatenaryOperations.h"

#include <utility>

#include "engine/core/Log.h"

namespace Common::UtilitiesExtensions::CatenaryOperations {

using Engine::Vector2;

namespace {

constexpr float kHeightTolerance = 0.05f;
constexpr float kLengthTolerance = 0.01f;
// Above zero because the curve formulas divide by `a`.
constexpr float kSmallestA = 0.001f;
constexpr int kMostOffsetDoublings = 15;
constexpr int kMostSteps = 100;

struct Bracket {
  float near;
  float far;
};

/// Doubles the far end for as long as it falls short.
Bracket Widen(Bracket bracket, auto fallsShort, int mostDoublings, std::string_view complaint) {
  // The old far end becomes the near end, so {0, 1} turns into {1, 2} and then {2, 4}. At the
  // limit the last bracket is still returned, and the search goes on with it.
  for (int doublings = 1; fallsShort(bracket.far); ++doublings) {
    bracket = {bracket.far, bracket.far * 2};
    if (doublings == mostDoublings) {
      Engine::Log::Message(complaint);
      break;
    }
  }
  return bracket;
}

/// `side` is positive on the near side of the root, and 0 close enough to it.
float Bisect(Bracket bracket, auto side) {
  float middle = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    middle = (bracket.near + bracket.far) / 2;
    const int answer = side(middle);
    // SideOf gives 0 within its tolerance, which ends the search early. Otherwise the last middle
    // is the answer after kMostSteps halvings.
    if (answer == 0) break;
    (answer > 0 ? bracket.near : bracket.far) = middle;
  }
  return middle;
}

int SideOf(float difference, float tolerance) { return std::abs(difference) < tolerance ? 0 : difference > 0 ? 1 : -1; }

}  // namespace

float CatenaryValue(float x, float a, float offsetX, float offsetY) {
  return a * static_cast<float>(std::cosh(double{(x + offsetX) / a})) + offsetY;
}

float CatenaryLength(Vector2 from, Vector2 to, float a, Vector2 offset) {
  // The arc length is `a` times the difference of the hyperbolic sines at the two ends. The
  // vertical offset plays no part in it.
  const auto arcTo = [&](float x) { return static_cast<float>(std::sinh(double{(x + offset.x) / a})); };
  return std::abs(a * (arcTo(to.x) - arcTo(from.x)));
}

Vector2 DetermineCatenaryOffset(Vector2 from, Vector2 to, float a) {
  // With `from` on the left, a growing horizontal offset raises the curve at `to` relative to
  // `from`, and the search relies on that.
  if (from.x > to.x) std::swap(from, to);
  // For a trial offset x, picks the vertical offset that puts the curve through `from`, leaving
  // the height at `to` as the one thing to search for.
  const auto throughFrom = [&](float x) { return Vector2{x, from.y - CatenaryValue(from.x, a, x, 0)}; };
  const auto miss = [&](float x) {
    return SideOf(to.y - CatenaryValue(to.x, a, x, throughFrom(x).y), kHeightTolerance);
  };

  // If the curve passes below `to` at offset 0, the offset must grow, otherwise it must fall.
  // Multiplying by the direction keeps `side` positive near 0 in both cases.
  const int direction = miss(0) > 0 ? 1 : -1;
  const auto side = [&](float x) { return miss(x) * direction; };
  const Bracket bracket = Widen(
      {0, static_cast<float>(direction)}, [&](float x) { return side(x) > 0; }, kMostOffsetDoublings,
      direction > 0 ? "Something is wrong with rope configuration! (1)"
                    : "Something is wrong with rope configuration! (2)");
  return throughFrom(Bisect(bracket, side));
}

Catenary DetermineCatenaryParameters(Vector2 from, Vector2 to, float length) {
  const auto lengthFor = [&](float a) { return CatenaryLength(from, to, a, DetermineCatenaryOffset(from, to, a)); };
  // A larger `a` gives a shorter curve, so the near end holds the curves that are too long.
  // Widening goes on until the curve is at least kLengthTolerance shorter than the rope.
  const Bracket bracket = Widen(
      {kSmallestA, 1}, [&](float a) { return lengthFor(a) > length - kLengthTolerance; }, kMostSteps,
      "Something is wrong with rope configuration! (3)");
  const float a = Bisect(bracket, [&](float each) { return SideOf(lengthFor(each) - length, kLengthTolerance); });
  return {a, DetermineCatenaryOffset(from, to, a)};
}

}  // namespace Common::UtilitiesExtensions::CatenaryOperations
