#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class FieldReader;

/// A distance from each side of a rectangle. In content: [left, top, right, bottom], [sides, ends] or one number.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vector2 AtMin() const { return {left, bottom}; }
  Vector2 AtMax() const { return {right, top}; }

  void ReadJson(const FieldReader& reader);
};

}  // namespace Engine
