#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/BattleKinds.h"
#include "battle/flow/CharacterConfig.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterAbilityBase;

/// A fighter's brain: it says where to move and where to aim.
class CharacterBehaviour : public Engine::Component {
 public:
  struct NearestEnemy {
    Engine::Ref<Character> character;
    float distance = 0;
  };

  void Init(GameplayContext& context, Character& character, const Configs::CharacterConfig& config,
            Configs::CharacterType type, Configs::TeamId team);

  /// `ability` is on the ability's template.
  virtual void AddCharacterAbility(Engine::Ref<CharacterAbilityBase> ability, int level) = 0;
  /// Its length scales the force.
  virtual Engine::Vector2 InputDirection() const = 0;
  /// Zero when there is nothing to aim at.
  virtual Engine::Vector2 AimingDirection() const = 0;

  /// Passes over the invisible. With nobody nearer than `maxDistance`, that is the distance answered.
  NearestEnemy FindNearestEnemy(float maxDistance) const;
  bool IsDead() const;

  const Engine::Ref<Character>& GetCharacter() const { return _character; }
  Configs::CharacterType GetCharacterType() const { return _characterType; }
  Configs::TeamId GetTeamId() const { return _teamId; }
  /// What a critical shot adds to its damage.
  float CriticalDamage() const { return _criticalDamage; }
  float CriticalDamageChance() const { return _criticalDamageChance; }

  void Describe(Engine::Fields& fields) override;

 protected:
  Engine::Ref<GameplayContext> _context;
  Configs::CharacterConfig _characterConfig;

 private:
  float _criticalDamage = 0;
  float _criticalDamageChance = 0;

  Engine::Ref<Character> _character;
  Configs::CharacterType _characterType = Configs::CharacterType::Enemy;
  Configs::TeamId _teamId = Configs::TeamId::None;
};

}  // namespace Feature::Gameplay
