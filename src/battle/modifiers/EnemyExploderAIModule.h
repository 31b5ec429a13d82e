#pragma once

#include "battle/character/KillListener.h"
#include "battle/flow/BattleKinds.h"
#include "battle/modifiers/AIModule.h"
#include "engine/core/Vector2.h"

namespace Feature::Gameplay {

struct EnemyExploderConfig {
  void Describe(Engine::Fields& fields);

  float Damage = 0;
  float ExplosionDelayMin = 0;
  float ExplosionDelayMax = 0;
  float ExplosionRadius = 0;
  float KickbackForce = 0;
  float FallApartForce = 0;
};

/// Blows up the corpse that it is added to, after a moment, for the killer's team.
class SelfExploder final : public Engine::Component {
 public:
  void Init(const EnemyExploderConfig& config, Character& attacker);

 private:
  void OnPhysicsStep() override;
  void ScatterLimbs(Engine::Vector2 center) const;

  EnemyExploderConfig _config;
  Engine::Ref<Character> _attacker;
  Configs::TeamId _attackerTeamId = Configs::TeamId::None;
  Engine::Ref<Character> _character;
  float _timer = 0;
  bool _exploded = false;
};

/// Makes a bomb of everyone that the robot kills.
class EnemyExploderAIModule final : public BasicKillListener<AIModule> {
 public:
  void Init(Character& character, int /*level*/) override { ListenFor(character); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) override;

  EnemyExploderConfig _config;
};

}  // namespace Feature::Gameplay
