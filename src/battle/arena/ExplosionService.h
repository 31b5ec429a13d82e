#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/BattleKinds.h"
#include "battle/weapons/ExplosionEffects.h"

namespace Feature::Gameplay {

/// One kind of blast. Neither damage nor push falls off with distance.
struct ExplosionParameters {
  void Describe(Engine::Fields& fields);

  ExplosionType Effect = ExplosionType::ExplosionFire;
  float DamageRadius = 0;
  /// To boxes, and to fighters that are not on the player's team.
  float Damage = 0;
  float DamagePlayerTeam = 0;
  float KickbackRadius = 0;
  float KickbackForce = 0;
};

/// Hurts and pushes everything around a point. The owner's team is pushed, but not hurt.
class ExplosionService {
 public:
  explicit ExplosionService(GameplayContext& context) : _context(context) {}

  void MakeExplosion(const ExplosionParameters& parameters, Engine::Vector2 position, Configs::TeamId ownerTeam,
                     Engine::Ref<Character> owner) const;
  void MakeExplosion(ExplosionType effect, Engine::Vector2 position, float radius, float damage, float kickbackForce,
                     Configs::TeamId ownerTeam, Engine::Ref<Character> owner) const {
    MakeExplosion({effect, radius, damage, damage, radius, kickbackForce}, position, ownerTeam, owner);
  }

 private:
  void HitFighters(const ExplosionParameters& parameters, Engine::Vector2 position, Configs::TeamId ownerTeam,
                   Engine::Ref<Character> owner) const;
  void HitBoxes(const ExplosionParameters& parameters, Engine::Vector2 position) const;

  GameplayContext& _context;
};

}  // namespace Feature::Gameplay
