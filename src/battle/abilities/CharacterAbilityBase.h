#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// An ability with a cooldown that depends on its level.
class CharacterAbilityBase : public Engine::Component {
 public:
  void Init(Character& character, int level);
};

}  // namespace Feature::Gameplay
