#pragma once

#include "engine/core/Ref.h"

namespace Feature::Gameplay::Characters {
class Character;
}

namespace Feature::Gameplay::GameplayEvents {

/// Posted on the battle's bus once for each death.
struct OnCharacterKilled {
  Engine::Ref<Characters::Character> Target;
  /// Whoever is credited with the kill, if anyone.
  Engine::Ref<Characters::Character> Attacker;
};

}  // namespace Feature::Gameplay::GameplayEvents
