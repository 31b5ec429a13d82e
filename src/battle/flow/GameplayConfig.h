#pragma once

#include "battle/modifiers/BoostersConfig.h"

namespace Feature::Gameplay {

/// The constants of one kind of battle. Times are in seconds.
struct GameplayConfig {
  void Describe(Engine::Fields& fields);

  /// At 0 or less the player's side is spawned during loading.
  float PlayerSpawnDelay = 0;
  /// How long a new fighter holds its fire.
  float AttackDelayAfterSpawn = 0;
  BoostersConfig Boosters;
};

}  // namespace Feature::Gameplay
