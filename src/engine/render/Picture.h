#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// What a sprite's pixels are made from. Making one reads no more than the file's header; it never changes after that,
/// so any thread may rasterise it.
class Picture {
 public:
  /// The longest side, in pixels, of what a picture is drawn from: the largest texture that every device holds. The
  /// layout is 1920 x 1080 units, and the largest window (8192 pixels across) would draw a background over it at 8192
  /// pixels, which this halves. A picture's size is in units of the layout, at which it is first made for the window:
  /// one larger on a side would be made at this cap on every window, and is refused.
  static constexpr float kLongestSide = 4096;
  /// The most elements that an SVG picture may hold. The rasteriser takes some 20 microseconds for each, at every
  /// resolution that the picture is drawn at: a fifth of a second for these, where the busiest shipped picture has 50.
  static constexpr std::size_t kMostElements = 10000;

  /// These throw a `FormatError` for anything but a picture of a known size that the game can draw.
  static std::shared_ptr<const Picture> FromSvg(std::string text);
  static std::shared_ptr<const Picture> FromPng(std::string bytes);
  /// The colours are in rows from the bottom.
  static std::shared_ptr<const Picture> FromColors(Vector2Int size, std::span<const Color32> colors);

  virtual ~Picture() = default;

  Vector2 Size() const { return _size; }
  /// Fills `numbers` from an attribute of an SVG's root, and says whether there is one. Throws a `FormatError` if it
  /// holds anything but that many numbers.
  virtual bool ReadAttribute(std::string_view name, std::span<float> numbers) const;
  /// The scale to rasterise at for this wish: there is a largest, and pixels only halve well.
  virtual float UsableScale(float wish) const = 0;
  /// Empty if the file turns out to be broken.
  virtual Bitmap Rasterise(float scale) const = 0;

 protected:
  Vector2 _size;
};

}  // namespace Engine
