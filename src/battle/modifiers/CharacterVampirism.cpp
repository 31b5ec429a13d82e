/*
 * Restores a fixed amount of health for each kill whose attacker is its own fighter, and ignores
 * the kills of others.
 */
#include "battle/modifiers/CharacterVampirism.h"

#include "battle/character/Character.h"

namespace Feature::Gameplay {

void CharacterVampirism::Init(Character& character, float value) {
  _healthToRestore = value;
  ListenFor(character);
}

void CharacterVampirism::OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) {
  if (kill.Attacker == _character) _character->Health().Heal(_healthToRestore);
}

}  // namespace Feature::Gameplay
