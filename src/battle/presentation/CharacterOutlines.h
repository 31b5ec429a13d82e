#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterSprites;

/// A rim in the team's colour behind the whole body.
class CharacterOutlines final : public Engine::Component {
 public:
  /// Shows or hides the rim. This hides `Component::SetEnabled`, which would do nothing that can be seen.
  void SetEnabled(bool isShown);
  void SetOutlineColor(Engine::Color color);
  const Engine::Material* OutlineMaterial() const { return _material.get(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  Engine::Color& TeamColor();

  Engine::Ref<Character> _character;
  Engine::Ref<CharacterSprites> _sprites;
  Engine::Color _friendsColor;
  Engine::Color _enemiesColor;
  std::shared_ptr<Engine::Material> _material;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> _outlineSprites;
};

}  // namespace Feature::Gameplay
