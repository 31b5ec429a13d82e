/*
 * Holds what a battle needs of one enemy type: the capsule and its head count, and everything that
 * a fighter is described by. The small getters expose stored values, while GetCharacterDescription
 * builds a new value on each call, so its caller may change the result without touching the asset.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/flow/GearConfigs.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {
class Capsule;
class CharacterAbilityBase;
}  // namespace Feature::Gameplay

namespace Feature::Gameplay::Configs {

/// One type of enemy, and the capsule that it comes in.
class EnemyConfigScriptable final : public Engine::Asset {
 public:
  void Describe(Engine::Fields& fields) override;

  const Engine::Template<Capsule>& CapsulePrefab() const { return _capsulePrefab; }
  /// Robots to a capsule.
  int Amount() const { return _amountPerCapsule; }
  const EnemyConfig& GetEnemyConfig() const { return _enemyConfig; }
  // The level reaches the weapons and abilities only; the numbers of _config are the same at any
  // level.
  CharacterDescription GetCharacterDescription(int level) const;

 private:
  Engine::Template<Capsule> _capsulePrefab;
  int _amountPerCapsule = 1;
  EnemyConfig _enemyConfig;
  CharacterConfig _config;
  Engine::AssetReferenceTo<Engine::Template<Character>> _skin;
  Engine::AssetReferenceTo<Engine::Template<CharacterBehaviour>> _behaviour;
  // Null when this enemy has no ranged weapon.
  std::shared_ptr<RangedWeaponConfigScriptable> _rangedWeapon;
  std::shared_ptr<MeleeWeaponConfigScriptable> _meleeWeapon;
  std::vector<Engine::AssetReferenceTo<Engine::Template<CharacterAbilityBase>>> _abilityPrefabs;
};

}  // namespace Feature::Gameplay::Configs
