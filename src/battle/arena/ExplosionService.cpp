/*
 * Applies a blast at once, in one call: the effect and camera shake come first, then the fighters,
 * then the boxes if the arena has any. Damage and push have separate radii, each tested against
 * the distance to the target's position, so a target may get either, both or neither. The service
 * keeps no state of its own besides the context.
 */
#include "battle/arena/ExplosionService.h"

#include "battle/arena/DynamicObjects.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/character/Character.h"
#include "battle/character/CharacterKickback.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

using namespace Engine;

using Configs::TeamId;

void ExplosionParameters::Describe(Fields& fields) {
  fields("Effect", Effect);
  fields("DamageRadius", DamageRadius);
  fields("Damage", Damage);
  fields("DamagePlayerTeam", DamagePlayerTeam);
  fields("KickbackRadius", KickbackRadius);
  fields("KickbackForce", KickbackForce);
}

void ExplosionService::MakeExplosion(const ExplosionParameters& parameters, Vector2 position, TeamId ownerTeam,
                                     Ref<Character> owner) const {
  _context.GetExplosionEffects()->StartEffect(parameters.Effect, position);
  _context.MainCamera()->Shake();
  HitFighters(parameters, position, ownerTeam, owner);
  if (_context.GetDynamicObjects()) HitBoxes(parameters, position);
}

void ExplosionService::HitFighters(const ExplosionParameters& parameters, Vector2 position, TeamId ownerTeam,
                                   Ref<Character> owner) const {
  for (Character& fighter : _context.GetCharactersPool()->AliveCharacters()) {
    const Vector2 away = fighter.Position() - position;
    const float distance = away.Length();
    // An owner team of None, which barrels pass, spares neither side.
    if (distance < parameters.DamageRadius && fighter.GetTeamId() != ownerTeam) {
      const float damage = fighter.GetTeamId() == TeamId::Player ? parameters.DamagePlayerTeam : parameters.Damage;
      fighter.Health().DealDamage(DamageType::Explosion, damage, owner, away.Normalized());
    }
    // There is no team test here, and the push does not depend on damage. Fighters without a
    // kickback component stay put.
    if (distance < parameters.KickbackRadius && fighter.GetCharacterKickback())
      fighter.GetCharacterKickback()->Kickback(away.Normalized() * parameters.KickbackForce);
  }
}

void ExplosionService::HitBoxes(const ExplosionParameters& parameters, Vector2 position) const {
  // A barrel broken here only lights its fuse, so chained blasts come in later physics steps and
  // do not nest inside this walk.
  for (const Ref<DestructibleBox>& box : _context.GetDynamicObjects()->DestructibleBoxes()) {
    const Vector2 away = box->Position() - position;
    const bool isHurt = away.Length() < parameters.DamageRadius;
    const bool isPushed = away.Length() < parameters.KickbackRadius;
    // With a damage radius of 3 and a kickback radius of 5, a box at 4 takes 0 damage and the full
    // push. It still flashes, since DealDamage starts the effect for any value.
    if (isHurt || isPushed)
      box->OnHit(isHurt ? parameters.Damage : 0, away.Normalized(), isPushed ? parameters.KickbackForce : 0);
  }
}

}  // namespace Feature::Gameplay
