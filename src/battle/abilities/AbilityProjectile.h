#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/BattleKinds.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// What an ability throws or launches. It explodes once, for its owner's team, even if the owner has gone by then.
class AbilityProjectile : public Engine::Component, public Engine::ContactListener {
 protected:
  void SetOwner(Character& owner);
  void ShareOwnerOf(const AbilityProjectile& other);
  void Explode(ExplosionType effect, float radius, float damage, float kickbackForce);
  /// Ends it without a blast.
  void Vanish();

  Engine::Ref<GameplayContext> _context;
  Engine::Ref<Character> _owner;
  Configs::TeamId _teamId = Configs::TeamId::None;
  bool _exploded = false;
};

/// The living fighter that the collider is part of, unless that fighter is on `team`.
Engine::Ref<Character> LivingEnemyAt(const Engine::Collider2D& collider, Configs::TeamId team);

}  // namespace Feature::Gameplay
