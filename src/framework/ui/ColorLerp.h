#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Color.h"

namespace Common::UI {

/// Pulls other colours part of the way towards its own.
class ColorLerp {
 public:
  Engine::Color Lerp(Engine::Color otherColor) const { return Engine::Lerp(otherColor, _color, _lerpValue); }

  void Describe(Engine::Fields& fields) {
    fields("_color", _color);
    fields("_lerpValue", _lerpValue);
  }

 private:
  Engine::Color _color;
  float _lerpValue = 0.5f;
};

}  // namespace Common::UI
