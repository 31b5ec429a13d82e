/*
 * Samples a single Bezier curve that all the control points shape together, rather than a chain of
 * short curves. Samples do not depend on one another, so they can be computed in parallel.
 */
#include "framework/utilities/BezierPath.h"

#include "engine/async/Jobs.h"

namespace Common::UtilitiesExtensions::BezierPath {

using Engine::Vector3;

namespace {

/// One sample, by de Casteljau's construction.
struct BezierJob {
  void operator()(int index) const {
    constexpr float kAsGoodAsTheEnd = 0.999f;
    float t = step * static_cast<float>(index);
    if (t > kAsGoodAsTheEnd) t = 1;

    // A copy for this sample alone, because the loop overwrites it while other samples read the
    // same control points.
    std::vector<Vector3> hull(pathPoints.begin(), pathPoints.end());
    for (; hull.size() > 1; hull.pop_back()) {
      for (std::size_t i = 0; i + 1 < hull.size(); ++i) hull[i] = (1 - t) * hull[i] + t * hull[i + 1];
    }
    results[index] = hull.front();
  }

  std::span<const Vector3> pathPoints;
  std::span<Vector3> results;
  float step;
};

}  // namespace

void CalculateNoAlloc(std::span<const Vector3> pathPoints, std::vector<Vector3>& bezierPoints, int points) {
  constexpr int kSpareCapacity = 5;
  // Four control points with `points` at 10 give 30 samples, 1/30 apart. The max turns the
  // negative product of an empty path into 0.
  const int count = std::max(0, points * (static_cast<int>(pathPoints.size()) - 1));
  bezierPoints.clear();
  bezierPoints.reserve(count + kSpareCapacity);
  if (pathPoints.size() < 3 || count == 0) return;

  // Sized before the jobs start, since they write by index into a fixed span.
  bezierPoints.resize(count);
  Engine::Jobs::ParallelFor(count, 1, BezierJob{pathPoints, bezierPoints, 1 / static_cast<float>(count)});
}

}  // namespace Common::UtilitiesExtensions::BezierPath
