/*
 * Builds a rim by putting a copy of each body sprite, in the outline material, behind the body.
 * The copies are made once at the start from the sprites listed then, and later calls only show,
 * hide or recolour them.
 */
#include "battle/presentation/CharacterOutlines.h"

#include "battle/character/Character.h"
#include "battle/presentation/CharacterSprites.h"
#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

void CharacterOutlines::Describe(Engine::Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_sprites", _sprites).OrFromSameObject().Required();
  fields("_friendsColor", _friendsColor);
  fields("_enemiesColor", _enemiesColor);
  fields("_material", _material);
}

void CharacterOutlines::SetEnabled(bool isShown) {
  for (const auto& outline : _outlineSprites) outline->GetSceneObject().SetActive(isShown);
}

void CharacterOutlines::SetOutlineColor(Engine::Color color) {
  // The colour is stored as well as painted, so one set before the copies exist is still used by
  // `OnStart`.
  TeamColor() = color;
  for (const auto& outline : _outlineSprites) outline->SetColor(color);
}

void CharacterOutlines::OnStart() {
  auto lowestOrder = static_cast<int>(kFarAway);
  // All copies go below the lowest sprite, so no part's rim covers another part: orders 3, 5 and 4
  // put every copy at 2.
  for (const auto& source : _sprites->Sprites()) lowestOrder = std::min(lowestOrder, source->SortingOrder());
  for (const auto& source : _sprites->Sprites()) {
    _outlineSprites.push_back(AddSpriteCopy(*source, "_outline", _material, lowestOrder - 1));
  }
  SetOutlineColor(TeamColor());
}

Engine::Color& CharacterOutlines::TeamColor() {
  return _character->GetTeamId() == Configs::TeamId::Player ? _friendsColor : _enemiesColor;
}

}  // namespace Feature::Gameplay
