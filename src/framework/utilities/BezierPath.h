#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector3.h"

namespace Common::UtilitiesExtensions::BezierPath {

/// Fills `bezierPoints` with `points` samples for each stretch between the control points, on worker threads. The end
/// point is not among them. Fewer than three control points give none.
void CalculateNoAlloc(std::span<const Engine::Vector3> pathPoints, std::vector<Engine::Vector3>& bezierPoints,
                      int points);

}  // namespace Common::UtilitiesExtensions::BezierPath
