/*
 * Binds the constants of a battle to the field names under which the content stores them.
 */
#include "battle/flow/GameplayConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

void GameplayConfig::Describe(Engine::Fields& fields) {
  fields("PlayerSpawnDelay", PlayerSpawnDelay);
  fields("AttackDelayAfterSpawn", AttackDelayAfterSpawn);
  fields("Boosters", Boosters);
}

}  // namespace Feature::Gameplay
