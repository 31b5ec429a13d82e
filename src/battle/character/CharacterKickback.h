#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Takes the pushes of bullets and explosions. A frozen fighter hardly feels them.
class CharacterKickback final : public Engine::Component {
 public:
  /// Acts as a force for one physics step.
  void Kickback(Engine::Vector2 impulse);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Character> _character;
  float _forceCoefficientWhenFrozen = 0.05f;
};

}  // namespace Feature::Gameplay
