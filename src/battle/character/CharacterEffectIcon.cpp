/*
 * Keeps the set of statuses a fighter has and draws the icon of one of them. Changes to the set,
 * and the fighter's death or return to life, lead to Refresh, which decides what is seen.
 * PreparePictures borrows the same image for a moment.
 */
#include "battle/character/CharacterEffectIcon.h"

#include <algorithm>
#include <utility>

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

void CharacterEffectIcon::IconSprite::Describe(Engine::Fields& fields) {
  fields("Icon", Icon);
  fields("Sprite", Sprite).Required();
}

void CharacterEffectIcon::Describe(Engine::Fields& fields) {
  fields("_character", _character).Required();
  fields("_image", _image).OrFromSameObject().Required();
  fields("_sprites", _sprites);
}

void CharacterEffectIcon::PreparePictures(const Engine::Matrix& worldToScreen, float magnification) {
  if (!_image) return;
  // Each icon is put on the real image in turn to be prepared, so the current one is kept and put
  // back at the end.
  const std::shared_ptr<Engine::Sprite> shown = _image->GetSprite();
  for (const IconSprite& icon : _sprites) {
    _image->SetSprite(icon.Sprite);
    Engine::PreparePicturesAhead(GetSceneObject(), worldToScreen, 1, magnification);
  }
  _image->SetSprite(shown);
}

void CharacterEffectIcon::ShowIcon(EffectIcon icon) {
  if (_iconsToShow.insert(icon).second) Refresh();
}

void CharacterEffectIcon::HideIcon(EffectIcon icon) {
  if (_iconsToShow.erase(icon) > 0) Refresh();
}

void CharacterEffectIcon::OnPhysicsStep() {
  // Replaces the stored state while comparing it, so Refresh runs only in the step where life or
  // death changes. The statuses stay in the set meanwhile.
  if (std::exchange(_cantShow, _character->IsDead()) != _character->IsDead()) Refresh();
}

void CharacterEffectIcon::Refresh() {
  // The order of _sprites decides, not that of the set: with Tagged listed before Hijacked and
  // both on, Tagged shows. A status without an entry shows nothing.
  const auto shown =
      std::ranges::find_if(_sprites, [this](const IconSprite& entry) { return _iconsToShow.contains(entry.Icon); });
  const bool isVisible = !_cantShow && shown != _sprites.end();
  if (isVisible) _image->SetSprite(shown->Sprite);
  _image->SetEnabled(isVisible);
}

}  // namespace Feature::Gameplay
