#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class MaskInteraction { None, VisibleInsideMask };

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  SpriteDrawMode DrawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  /// The area, in the object's units, that a sliced or tiled sprite covers.
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

  void Draw(DrawList& list) override;
  Rect Bounds() const override;
  void Describe(Fields& fields) override;

 private:
  Rect Area() const;
  Vector2 Mirroring() const { return {_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f}; }

  std::shared_ptr<Sprite> _sprite;
  Color _color;
  Vector2 _size{1, 1};
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  MaskInteraction _maskInteraction = MaskInteraction::None;
  bool _flipX = false;
  bool _flipY = false;
};

/// A rectangle around its object. Sprites that are visible inside masks show nowhere else.
class SpriteMask final : public Component {
 public:
  Rect Area() const { return Rect::FromCenter({}, _size); }
  void SetSize(Vector2 size) { _size = size; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 _size{1, 1};
};

}  // namespace Engine
