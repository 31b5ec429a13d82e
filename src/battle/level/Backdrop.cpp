/*
 * Sizes a picture to more than cover the camera's view and spends the surplus on a slide that
 * follows the camera's place in the level, worked out afresh each late frame.
 */
#include "battle/level/Backdrop.h"

#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

using namespace Engine;

void Backdrop::Describe(Fields& fields) {
  fields("_level", _level).Required();
  fields("_picture", _picture).OrFromSameObject().Required();
  fields("_oversize", _oversize);
}

void Backdrop::PreparePicture() {
  OnLateFrame();
  if (const auto camera = Camera::Main()) PreparePicturesAhead(GetSceneObject(), camera->WorldToScreen());
}

void Backdrop::OnLateFrame() {
  const auto camera = Camera::Main();
  if (!camera || !_picture->GetSprite()) return;

  const Vector2 view = camera->ViewSize();
  const Vector2 size = _picture->GetSprite()->Bounds().Size();
  // The larger ratio covers both directions: a view of 20 by 10 and a picture of 10 by 10 give 1.2
  // * 2 = 2.4.
  const float scale = _oversize * std::max(view.x / size.x, view.y / size.y);
  const Vector2 eye = camera->GetTransform().Position();
  const Vector2 across{Math::InverseLerp(_level->BottomLeft().x, _level->TopRight().x, eye.x),
                       Math::InverseLerp(_level->BottomLeft().y, _level->TopRight().y, eye.y)};
  GetTransform().SetLocalScale(Vector2::One() * scale);
  // That picture is 24 wide, 4 more than the view. At the level's left edge its centre goes 2
  // right of the eye, so the left edges meet.
  GetTransform().SetPosition(eye + (Vector2::One() / 2 - across) * (size * scale - view));
}

}  // namespace Feature::Gameplay
