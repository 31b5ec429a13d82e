#pragma once

#include <span>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

/// A band of changing width and colour through points in the world: the shape of lines, trails and beams.
namespace Engine::Ribbon {

struct Point {
  Vector2 position;
  float width = 0;
  Color color;
};

/// A sprite is stretched from the first point to the last. The edges are smoothed.
void Draw(DrawList& list, std::span<const Point> points, const Paint& paint);

/// Of at least one point.
Rect Bounds(std::span<const Point> points);

}  // namespace Engine::Ribbon
