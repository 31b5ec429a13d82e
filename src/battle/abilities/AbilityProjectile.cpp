/*
 * Gives thrown and launched objects their owner, their team and their one blast. SetOwner or
 * ShareOwnerOf has to run before Explode, which uses the context they store. The team is copied,
 * so it can still be told when the owner is gone.
 */
#include "battle/abilities/AbilityProjectile.h"

#include "battle/arena/ExplosionService.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void AbilityProjectile::SetOwner(Character& owner) {
  _context = owner.Context();
  _owner = owner;
  _teamId = owner.GetTeamId();
}

void AbilityProjectile::ShareOwnerOf(const AbilityProjectile& other) {
  _context = other._context;
  _owner = other._owner;
  _teamId = other._teamId;
}

void AbilityProjectile::Explode(ExplosionType effect, float radius, float damage, float kickbackForce) {
  Vanish();
  _context->GetExplosionService().MakeExplosion(effect, GetTransform().Position(), radius, damage, kickbackForce,
                                                _teamId, _owner);
}

void AbilityProjectile::Vanish() {
  // Marks the projectile as spent before its removal is requested.
  _exploded = true;
  Destroy(GetSceneObject());
}

Ref<Character> LivingEnemyAt(const Collider2D& collider, Configs::TeamId team) {
  // The collider may sit on a child object of the fighter.
  const Ref<Character> fighter = collider.GetComponentInParent<Character>();
  if (!fighter || fighter->IsDead() || fighter->GetTeamId() == team) return nullptr;
  return fighter;
}

}  // namespace Feature::Gameplay
