/*
 * Reads one enemy type from asset fields and turns it into the description that a fighter is
 * spawned from. Describe binds the fields; GetCharacterDescription copies them out and asks the
 * weapon configs for the numbers of the requested level.
 */
#include "battle/flow/EnemyConfigScriptable.h"

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "battle/waves/Capsule.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay::Configs {

void EnemyConfigScriptable::Describe(Engine::Fields& fields) {
  fields("_capsulePrefab", _capsulePrefab).Required();
  fields("_amountPerCapsule", _amountPerCapsule);
  fields("_enemyConfig", _enemyConfig);
  fields("_config", _config);
  fields("_skin", _skin).Required();
  fields("_behaviour", _behaviour).Required();
  fields("_rangedWeapon", _rangedWeapon);
  fields("_meleeWeapon", _meleeWeapon);
  fields("_abilityPrefabs", _abilityPrefabs);
  fields.Check(_amountPerCapsule >= 0, "_amountPerCapsule must not be negative: a capsule lets out at least one robot");
}

CharacterDescription EnemyConfigScriptable::GetCharacterDescription(int level) const {
  CharacterDescription description{.Config = _config, .Skin = _skin, .Behaviour = _behaviour};
  // A missing weapon asset leaves the optional empty.
  if (_rangedWeapon) description.RangedWeapon = _rangedWeapon->GetDescription(level);
  if (_meleeWeapon) description.MeleeWeapon = _meleeWeapon->GetDescription(level);
  // Each ability takes the enemy's own level: at level 3, two prefabs become {3, first} and {3,
  // second}. AIModules stays empty.
  for (const Engine::AssetReference& prefab : _abilityPrefabs) description.Abilities.push_back({level, prefab});
  return description;
}

}  // namespace Feature::Gameplay::Configs
