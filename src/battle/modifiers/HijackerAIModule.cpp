/*
 * Hijacks one random capsule when the module starts; Init only stores the fighter, and without one
 * OnStart does nothing.
 */
#include "battle/modifiers/HijackerAIModule.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/waves/CapsulesSpawner.h"

namespace Feature::Gameplay {

void HijackerAIModule::Init(Character& character, int /*level*/) { _character = character; }

void HijackerAIModule::OnStart() {
  if (_character) _character->Context().GetCapsulesSpawner()->HijackRandomCapsule();
}

}  // namespace Feature::Gameplay
