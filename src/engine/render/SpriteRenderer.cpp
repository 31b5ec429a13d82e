/*
 * Draws a sprite as a mesh in the object's own space and reports the box around it in the world.
 * Area gives the rectangle around the pivot, and both Draw and Bounds mirror it about that pivot,
 * so the two must change together. A sprite that shows inside masks is drawn once for each mask,
 * clipped to it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  Mesh& mesh = list.ScratchMesh();
  const float unitsPerPixel = 1 / _sprite->PixelsPerUnit();
  switch (_drawMode) {
    case SpriteDrawMode::Simple:
      mesh.AddRect(Area());
      break;
    case SpriteDrawMode::Sliced:
      SpriteGeometry::AddSliced(mesh, *_sprite, Area(), unitsPerPixel);
      break;
    case SpriteDrawMode::Tiled:
      SpriteGeometry::AddTiled(mesh, *_sprite, Area(), unitsPerPixel);
      break;
  }

  // The mirroring applies before the object's transform, so a flip turns the sprite about its own
  // pivot whatever the object's rotation.
  const Matrix toWorld = GetTransform().LocalToWorld() * Matrix::Scaling(Mirroring());
  const Paint paint{_sprite.get(), GetMaterial().get(), _color};
  if (_maskInteraction == MaskInteraction::None) return list.DrawMesh(mesh, toWorld, paint);
  // With no masks the loop draws nothing, which is what being visible only inside them means. Each
  // clip is popped before the next is pushed, so the masks add up instead of cutting each other
  // down.
  for (const SpriteMask* mask : Graphics::Current().Masks()) {
    list.PushClip(mask->Area(), mask->GetTransform().LocalToWorld());
    list.DrawMesh(mesh, toWorld, paint);
    list.PopClip();
  }
}

Rect SpriteRenderer::Bounds() const {
  const Rect area = _sprite ? Area() : Rect();
  // Mirroring moves only the centre, as the size stays the same. An area from 0 to 2 has its
  // centre at 1; flipped, the centre is -1 and the area runs from -2 to 0.
  return WorldBoundsOf(Rect::FromCenter(area.Center() * Mirroring(), area.Size()));
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("color", _color);
  fields("flipX", _flipX);
  fields("flipY", _flipY);
  fields("drawMode", _drawMode);
  fields("size", _size);
  fields("maskInteraction", _maskInteraction);
}

// Needs a sprite, so callers check first. The set size counts only for sliced and tiled sprites.
Rect SpriteRenderer::Area() const {
  return _drawMode == SpriteDrawMode::Simple ? _sprite->Bounds() : _sprite->BoundsAtSize(_size);
}

void SpriteMask::Describe(Fields& fields) { fields("size", _size); }
void SpriteMask::OnEnable() { Graphics::Current().Add(*this); }
void SpriteMask::OnDisable() { Graphics::Current().Remove(*this); }

}  // namespace Engine
