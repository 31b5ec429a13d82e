#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Every picture of a fighter, for the effects that treat the whole body at once.
class CharacterSprites final : public Engine::Component {
 public:
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Sprites() const { return _sprites; }
  void AddSprite(Engine::Ref<Engine::SpriteRenderer> renderer) { _sprites.push_back(renderer); }

  void Describe(Engine::Fields& fields) override;

 private:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
};

/// Gives the source a child that shows the same picture with another material, named after it with the suffix.
Engine::Ref<Engine::SpriteRenderer> AddSpriteCopy(const Engine::SpriteRenderer& source, std::string_view suffix,
                                                  std::shared_ptr<Engine::Material> material, int sortingOrder);

}  // namespace Feature::Gameplay
