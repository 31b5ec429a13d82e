/*
 * Names the fields of the assets that a battle is set up from and marks the ones it cannot do
 * without. A setup asset points to one prefab asset and one config asset, and its accessors reach
 * through those pointers to the structs inside.
 */
#include "battle/flow/GameplaySetup.h"

#include "battle/arena/BonusSpawner.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/flow/GameplayCanvas.h"
#include "battle/hud/UIContainer.h"
#include "battle/modifiers/CratesConfig.h"
#include "battle/modifiers/CratesSpawner.h"
#include "battle/modifiers/MasteryRewardsConfig.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay::Data::Scriptables {

using namespace Engine;

void GameplayPrefabs::Describe(Fields& fields) {
  fields("MainCamera", MainCamera).Required();
  fields("UIContainer", UIContainer).Required();
  fields("GameplayCanvas", GameplayCanvas).Required();
  fields("EffectsContainer", EffectsContainer).Required();
  fields("CratesSpawner", CratesSpawner).Required();
  fields("BonusSpawner", BonusSpawner).Required();
}

void GameplayPrefabsScriptable::Describe(Fields& fields) { fields("_gameplayPrefabs", _gameplayPrefabs); }

void GameplayConfigScriptable::Describe(Fields& fields) { fields("_gameplayConfig", _gameplayConfig); }

void GameplaySetupScriptable::Describe(Fields& fields) {
  fields("_gameplayPrefabs", _gameplayPrefabs).Required();
  // Prefabs() and Config() dereference these two pointers with no null test, so both have to be
  // required.
  fields("_gameplayConfig", _gameplayConfig).Required();
  // Optional, like the next one: the getters hand out the pointer itself, null included.
  fields("_masteryRewardsConfig", _masteryRewardsConfig);
  fields("_cratesConfig", _cratesConfig);
}

}  // namespace Feature::Gameplay::Data::Scriptables
