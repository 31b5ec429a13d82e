#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace QuillfenModules::SafeArea {

/// How far in from each side the safe part of the screen begins.
struct SafeAreaOffsets {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;

  /// None of the four is NaN.
  bool IsValid() const;
  std::string ToString() const;

  friend SafeAreaOffsets operator*(const SafeAreaOffsets& offsets, Engine::Vector2 scale) {
    return {offsets.left * scale.x, offsets.right * scale.x, offsets.bottom * scale.y, offsets.top * scale.y};
  }
};

namespace Utils {

/// In screen pixels.
SafeAreaOffsets GetSafeAreaOffsets();
/// In the units of the layout.
SafeAreaOffsets GetScaledSafeAreaOffsets(const Engine::Canvas& rootCanvas, const Engine::Transform& transform);

}  // namespace Utils

}  // namespace QuillfenModules::SafeArea
