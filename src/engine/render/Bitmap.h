#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"

struct SDL_Surface;

namespace Engine {

/// A colour already multiplied by its alpha. Filtering such pixels leaves no dark fringes, and one with light but no
/// alpha adds to what is behind it, so plain and additive things share a draw call.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Pixel From(Color32 color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
  }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  static Bitmap FromSurface(SDL_Surface& surface);

  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  Bitmap Halved() const;
  /// The shape in white, grown all round by a radius in pixels. It is larger by `SilhouetteMargin` on each side.
  Bitmap Silhouette(float radius) const;
  static int SilhouetteMargin(float radius);
};

/// A bitmap squeezed for keeping, a small part of its size for flat art, and made back into one when it is needed.
struct PackedBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  static PackedBitmap Pack(const Bitmap& bitmap);
  Bitmap Unpack() const;
};

}  // namespace Engine
