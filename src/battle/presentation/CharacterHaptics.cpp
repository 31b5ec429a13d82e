/*
 * Picks which feedback to play for a fighter's shots, blows, wounds and death. The first three are
 * heard for the human fighter alone, while a death is sorted by team and then by type. An effect
 * that is not set is skipped.
 */
#include "battle/presentation/CharacterHaptics.h"

#include "battle/character/Character.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

void CharacterHaptics::Describe(Engine::Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_onShotEffects", _onShotEffects);
  fields("_onMeleeAttackEffects", _onMeleeAttackEffects);
  fields("_onDamagedEffects", _onDamagedEffects);
  fields("_onPlayerKilledEffects", _onPlayerKilledEffects);
  fields("_onEnemyKilledEffects", _onEnemyKilledEffects);
  fields("_onAllyKilledEffects", _onAllyKilledEffects);
}

void CharacterHaptics::OnKilled() {
  const bool isPlayer = _character->GetCharacterType() == Configs::CharacterType::Player;
  const Effects& ownSide = isPlayer ? _onPlayerKilledEffects : _onAllyKilledEffects;
  // The team decides first: outside the player's team the type no longer matters. A teammate who
  // is not the player gets the ally's effects.
  const Effects& effects = _character->GetTeamId() == Configs::TeamId::Player ? ownSide : _onEnemyKilledEffects;
  if (effects) effects->Play();
}

void CharacterHaptics::PlayForThePlayer(const Effects& effects) const {
  if (effects && _character->GetCharacterType() == Configs::CharacterType::Player) effects->Play();
}

}  // namespace Feature::Gameplay
