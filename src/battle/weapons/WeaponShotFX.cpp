/*
 * Plays the particle systems found among its children, with optional feedback, and ignores calls
 * to `Show` until the cooldown has run out in frame time.
 */
#include "battle/weapons/WeaponShotFX.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

void WeaponShotFX::Describe(Engine::Fields& fields) {
  fields("_cooldown", _cooldown);
  fields("_feedbacks", _feedbacks).OrFromSameObject();
}

void WeaponShotFX::Show() {
  // A refused call does not restart the cooldown, so steady fire still shows an effect at
  // intervals.
  if (_timer > 0) return;
  for (const auto& particles : _particleSystems) particles->Play();
  _timer = _cooldown;
  if (_feedbacks) _feedbacks->Play();
}

void WeaponShotFX::OnStart() { _particleSystems = GetComponentsInChildren<Engine::ParticleSystem>(); }

void WeaponShotFX::OnFrame() { _timer -= Engine::Clock::FrameTime(); }

}  // namespace Feature::Gameplay
