/*
 * Strikes the enemies within a radius of the fighter, all in one physics step. The explosion
 * effect starts even if nobody is near. Each living enemy in reach is pushed straight away from
 * the fighter, and its CharacterFreeze component then takes over the freeze itself, with a
 * duration that grows with the ability's level.
 */
#include "battle/abilities/FreezeAbility.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void FreezeAbilityConfig::Describe(Fields& fields) {
  fields("Radius", Radius);
  fields("Duration", Duration);
  fields("KickbackForce", KickbackForce);
  fields("MassCoefficient", MassCoefficient);
  fields("ExtraMeleeVulnerability", ExtraMeleeVulnerability);
}

void FreezeAbility::Describe(Fields& fields) {
  CharacterAbilityBase::Describe(fields);
  fields("_config", _config);
  fields("_extraDuration", _extraDuration);
}

void FreezeAbility::ActivateAbility() {
  const Character& fighter = *GetCharacter();
  fighter.Context().GetExplosionEffects()->StartEffect(ExplosionType::Freeze, fighter.Position());

  for (const Character& other : fighter.Context().GetCharactersPool()->AliveCharacters()) {
    const Vector2 away = other.Position() - fighter.Position();
    // Distance is measured between the positions of the two fighters, and an enemy exactly at the
    // radius is still hit.
    if (other.GetTeamId() == fighter.GetTeamId() || away.Length() > _config.Radius) continue;
    other.Body()->AddForce(away.Normalized() * _config.KickbackForce);
    // A character without this component is only pushed. With a duration of 2 s and 0.5 s extra
    // per level, level 3 freezes for 3 s.
    if (const auto freeze = other.GetComponent<CharacterFreeze>()) {
      freeze->Freeze(_config.Duration + LevelBonus(_extraDuration), _config.MassCoefficient,
                     _config.ExtraMeleeVulnerability);
    }
  }
}

}  // namespace Feature::Gameplay
