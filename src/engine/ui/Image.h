#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageMode {
  /// Sliced if the sprite has a border, otherwise as large as fits without losing its shape.
  Auto,
  Stretch,
  /// Keeps its shape and loses what sticks out.
  Cover,
  Tiled,
};

/// The way in which an image grows with its fill amount. The two circles start at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite over its rectangle, or without one a flat colour.
class Image final : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0 to 1.
  void SetFillAmount(float amount);
  /// Above 1 it makes borders and tiles smaller.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }

  void Draw(DrawList& list, const CanvasState& state) override;
  void Describe(Fields& fields) override;

 private:
  void FillMesh(Mesh& mesh, const Rect& area) override;
  void AddSprite(Mesh& mesh, const Rect& area) const;

  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Material> _material;
  ImageMode _mode = ImageMode::Auto;
  ImageFill _fill = ImageFill::None;
  float _fillAmount = 1;
  float _pixelsPerUnitMultiplier = 1;
};

}  // namespace Engine
