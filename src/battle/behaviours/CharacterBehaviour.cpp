/*
 * Keeps what a fighter's brain knows of itself and finds it the nearest visible opponent. `Init`
 * must run before the search or `IsDead`, which go through the context and character it stores.
 */
#include "battle/behaviours/CharacterBehaviour.h"

#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

void CharacterBehaviour::Describe(Engine::Fields& fields) {
  fields("CriticalDamage", _criticalDamage);
  fields("CriticalDamageChance", _criticalDamageChance);
}

void CharacterBehaviour::Init(GameplayContext& context, Character& character, const Configs::CharacterConfig& config,
                              Configs::CharacterType type, Configs::TeamId team) {
  _context = context;
  _character = character;
  _characterConfig = config;
  _characterType = type;
  _teamId = team;
  // Comes last because the character is handed this brain, whose getters should answer by then.
  character.Init(context, config, *this);
}

CharacterBehaviour::NearestEnemy CharacterBehaviour::FindNearestEnemy(float maxDistance) const {
  const Engine::Vector2 position = GetTransform().Position();
  NearestEnemy nearest{nullptr, maxDistance};
  for (Character& other : _context->GetCharactersPool()->AliveOpponents(_teamId)) {
    if (other.IsInvisible()) continue;
    const float distance = Distance(position, other.Position());
    // The comparison is strict: of two equally near, the first found stays, and one at exactly
    // `maxDistance` is not taken.
    if (distance < nearest.distance) nearest = {other, distance};
  }
  return nearest;
}

bool CharacterBehaviour::IsDead() const { return _character->IsDead(); }

}  // namespace Feature::Gameplay
