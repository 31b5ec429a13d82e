/*
 * Keeps a shield at its carrier's shoulder, turns it after the aim, and wears it down as bullets
 * call DealDamage. The share of health left picks the visual variant, and at zero the object is
 * switched off. OnStart sets the health, so it must run before the first hit.
 */
#include "battle/weapons/MetalShield.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {

using namespace Engine;

void MetalShield::Describe(Fields& fields) {
  fields("_shoulder", _shoulder).Required();
  fields("_character", _character).Required();
  fields("_visualVariants", _visualVariants);
  fields("_rotationSpeed", _rotationSpeed);
  fields("_baseHealth", _baseHealth);
}

Configs::TeamId MetalShield::GetTeamId() const { return _character->GetTeamId(); }

void MetalShield::DealDamage(float value, Vector2 position) {
  _character->Context().GetExplosionEffects()->StartEffect(ExplosionType::MetalShieldHit, position);
  _health -= value;
  if (_health <= 0) return GetSceneObject().SetActive(false);

  const int count = static_cast<int>(_visualVariants.size());
  // With 3 variants and 90 health, 60 left gives 3 - 1 - 2 = 0, 59 gives 1, and 10 gives 2. An
  // empty list gives -1, which SetVisual ignores.
  SetVisual(count - 1 - Math::FloorToInt(_health * static_cast<float>(count) / _fullHealth), false);
}

void MetalShield::SetVisual(int id, bool force) {
  // The active index starts at 0, so the first call needs force to apply variant 0.
  if (id < 0 || id >= std::ssize(_visualVariants) || (id == _activeVisual && !force)) return;
  _activeVisual = id;
  for (int i = 0; i < std::ssize(_visualVariants); ++i) _visualVariants[i]->GetSceneObject().SetActive(i == id);
}

void MetalShield::OnStart() {
  _fullHealth = _health = _baseHealth * _character->Context().GetHiveMindParameters().HealthMultiplier;
}

void MetalShield::OnPhysicsStep() {
  const float target = _character->Aiming().AimingDirection().Angle();
  _angle = Math::Repeat(Math::LerpAngle(_angle, target, Clock::PhysicsStep() * _rotationSpeed), 360);
  GetTransform().SetPositionAndRotation(_shoulder->Position(), _angle);
}

}  // namespace Feature::Gameplay
