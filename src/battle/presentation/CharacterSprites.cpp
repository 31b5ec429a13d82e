/*
 * Holds the list of a fighter's sprites as loaded data, and makes the layered copies that effects
 * such as the outline put around them.
 */
#include "battle/presentation/CharacterSprites.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void CharacterSprites::Describe(Fields& fields) { fields("_sprites", _sprites); }

Ref<SpriteRenderer> AddSpriteCopy(const SpriteRenderer& source, std::string_view suffix,
                                  std::shared_ptr<Material> material, int sortingOrder) {
  const auto copy = SceneObject::Create(source.Name() + std::string(suffix), source)->AddComponent<SpriteRenderer>();
  // The picture is taken once, so a later change of the source's sprite does not reach the copy.
  // The colour is not carried over, and the caller sets it if needed.
  copy->SetSprite(source.GetSprite());
  copy->SetMaterial(std::move(material));
  // Sorting orders compare within a layer, so the copy must share the source's.
  copy->SetSortingLayer(source.GetSortingLayer());
  copy->SetSortingOrder(sortingOrder);
  return copy;
}

}  // namespace Feature::Gameplay
