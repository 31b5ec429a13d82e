#pragma once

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
  /// These throw a `FormatError` for anything but a picture of a known size.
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
