#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/core/Color32.h"
#include "engine/core/Rect.h"

namespace Engine {

class Material;
class Picture;
struct RasterSet;

/// The edges, in the sprite's pixels, that keep their size when it is sliced or tiled.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool IsEmpty() const { return left + top + right + bottom == 0; }
};

/// A picture from an SVG or PNG file. An SVG's root may carry data-pivot="x y" (from the top left), data-border="left
/// top right bottom" and data-ppu (pixels a world unit).
class Sprite final : public Asset {
 public:
  /// Also starts making the picture in the background, if there is a window to show it in.
  static std::shared_ptr<Sprite> Load(const std::filesystem::path& file);
  /// A picture made in code; the colours are in rows from the bottom.
  static std::shared_ptr<Sprite> FromColors(Vector2Int size, std::span<const Color32> colors);

  explicit Sprite(std::shared_ptr<const Picture> picture);
  ~Sprite() override;

  /// In the picture's own pixels, whatever resolution it is drawn at.
  Vector2 Size() const { return _size; }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vector2 Pivot() const { return _pivot; }
  const SpriteBorder& Border() const { return _border; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// In world units, around the pivot.
  Rect Bounds() const { return BoundsAtSize(_size / _pixelsPerUnit); }
  Rect BoundsAtSize(Vector2 size) const { return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y}; }

  /// Starts making, in the background, whatever drawing with this material will need.
  void Prepare(const Material* material = nullptr) const;
  /// The same for every resolution between so many screen pixels to one of the picture's.
  void PrepareRange(float lowest, float highest, const Material* material = nullptr) const;
  RasterSet& Rasters() const { return *_rasters; }

 private:
  std::unique_ptr<RasterSet> _rasters;
  Vector2 _size;
  Vector2 _pivot{0.5f, 0.5f};
  SpriteBorder _border;
  float _pixelsPerUnit = 100;
};

}  // namespace Engine
