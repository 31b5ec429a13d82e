#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace Engine {

/// A colour of four 8-bit channels, as vertices carry it. White by default.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color32 From(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(Color32, Color32) = default;

 private:
  static constexpr std::uint8_t Channel(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
  }
};

}  // namespace Engine
