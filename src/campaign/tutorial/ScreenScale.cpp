/*
 * Fits a fixed-width area to its parent again on each frame, so a resized parent is followed.
 */
#include "campaign/tutorial/ScreenScale.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Tutorial {

using namespace Engine;

void ScreenScale::OnCreate() {
  _transform = RectTransform::Of(*this);
  _parent = RectTransform::Of(*GetSceneObject().Parent());
  OnFrame();
}

void ScreenScale::OnFrame() {
  const Vector2 room = _parent->Size();
  // A zero width would give a zero scale, and the height below is divided by it.
  if (room.x <= 0) return;
  const float scale = room.x / _targetWidth;
  // A parent of 960 x 540 with a target of 1920 gives scale 0.5 and size 1920 x 1080, drawn as 960
  // x 540.
  _transform->SetSizeDelta({_targetWidth, room.y / scale});
  _transform->SetLocalScale({scale, scale});
}

void ScreenScale::Describe(Fields& fields) {
  fields("_targetWidth", _targetWidth);
  fields.Check(_targetWidth > 0, "_targetWidth must be positive");
}

}  // namespace Feature::Tutorial
