#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

/// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return Min() + Size() / 2; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// The lower edges belong to the rectangle, the upper ones do not.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  /// As `Contains`, but an axis of negative size reaches back from the corner, which still belongs to the rectangle
  /// while the far edge does not.
  constexpr bool ContainsAllowingInverse(Vector2 point) const {
    const auto isWithin = [](float from, float size, float value) {
      return size < 0 ? value <= from && value > from + size : value >= from && value < from + size;
    };
    return isWithin(x, width, point.x) && isWithin(y, height, point.y);
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr Rect Intersection(const Rect& other) const {
    const Vector2 min = Engine::Max(Min(), other.Min());
    return FromCorners(min, Engine::Max(min, Engine::Min(Max(), other.Max())));
  }
  constexpr Rect Union(const Rect& other) const {
    return FromCorners(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
