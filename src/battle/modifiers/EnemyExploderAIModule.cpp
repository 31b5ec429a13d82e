/*
 * Turns each victim of the module's fighter into a delayed bomb. A kill adds a SelfExploder to the
 * victim's scene object, and its Init copies the settings and draws a random delay. Physics steps
 * count that down; at the end the blast goes off once, the limbs are pushed apart and the body
 * leaves the simulation.
 */
#include "battle/modifiers/EnemyExploderAIModule.h"

#include "battle/arena/ExplosionService.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/ragdoll/RagdollLimb.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void EnemyExploderConfig::Describe(Fields& fields) {
  fields("Damage", Damage);
  fields("ExplosionDelayMin", ExplosionDelayMin);
  fields("ExplosionDelayMax", ExplosionDelayMax);
  fields("ExplosionRadius", ExplosionRadius);
  fields("KickbackForce", KickbackForce);
  fields("FallApartForce", FallApartForce);
}

void SelfExploder::Init(const EnemyExploderConfig& config, Character& attacker) {
  _config = config;
  _attacker = attacker;
  // Kept apart from the reference, so the blast has a team even if the attacker is gone by then.
  _attackerTeamId = attacker.GetTeamId();
  _character = GetComponent<Character>();
  _timer = Random::Range(config.ExplosionDelayMin, config.ExplosionDelayMax);
}

void SelfExploder::OnPhysicsStep() {
  if (_exploded) return;
  _timer -= Clock::PhysicsStep();
  // Set before the character is checked, so an exploder without a character also stops here for
  // good.
  _exploded = _timer <= 0;
  if (!_exploded || !_character) return;

  const Vector2 center = _character->Position();
  _character->Context().GetExplosionService().MakeExplosion(ExplosionType::SelfExplosion, center,
                                                            _config.ExplosionRadius, _config.Damage,
                                                            _config.KickbackForce, _attackerTeamId, _attacker);
  ScatterLimbs(center);
  if (const auto body = GetComponent<Rigidbody2D>()) body->SetSimulated(false);
}

void SelfExploder::ScatterLimbs(Vector2 center) const {
  for (const auto& limb : GetComponentsInChildren<Jointwell::RagdollLimb>()) {
    if (!limb->rigidbody) continue;
    // An enabled hinge would hold the limb back against the push.
    if (const auto hinge = limb->GetComponent<HingeJoint2D>()) hinge->SetEnabled(false);
    // Normalizing makes the push equally strong at any distance: a limb offset by (3, 4) is pushed
    // along (0.6, 0.8), so a FallApartForce of 10 gives (6, 8).
    limb->rigidbody->AddForce((limb->rigidbody->Position() - center).Normalized() * _config.FallApartForce);
  }
}

void EnemyExploderAIModule::Describe(Fields& fields) { fields("_config", _config); }

void EnemyExploderAIModule::OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) {
  if (kill.Attacker == _character)
    kill.Target->GetSceneObject().AddComponent<SelfExploder>()->Init(_config, *_character);
}

}  // namespace Feature::Gameplay
