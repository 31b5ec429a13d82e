/*
 * Switches two groups of particle systems and an optional sound according to how the character
 * moves. The passive group follows flight alone, the active group and the sound follow powered
 * flight. The two flags remember the last state, so the effects are touched only when it changes.
 */
#include "battle/ragdoll/FlyParticles.h"

#include <utility>

#include "battle/character/CharacterMovement.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace Feature::Gameplay::Characters::FX {

using namespace Engine;

namespace {

constexpr float kClimbingInput = 0.01f;

void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool isEnabled) {
  for (const auto& system : systems) system->SetEmissionEnabled(isEnabled);
}

}  // namespace

void FlyParticles::Describe(Fields& fields) {
  fields("_characterMovement", _characterMovement).OrFromSameObject().Required();
  fields("_activeFlyParticles", _activeFlyParticles);
  fields("_passiveFlyParticles", _passiveFlyParticles);
  fields("_sound", _sound);
}

void FlyParticles::OnStart() {
  // Both flags start false, and `OnFrame` acts only on a change, so emission must be off here to
  // agree with them.
  SetEmission(_activeFlyParticles, false);
  SetEmission(_passiveFlyParticles, false);
}

void FlyParticles::OnFrame() {
  const CharacterMovement& movement = *_characterMovement;
  if (std::exchange(_isFlying, movement.IsFlying()) != movement.IsFlying())
    SetEmission(_passiveFlyParticles, _isFlying);

  // Hovering with gravity disabled counts as powered flight even with no upward input.
  const bool isFlyingUp = _isFlying && (movement.MoveDirection().y > kClimbingInput || movement.DisableGravity());
  if (std::exchange(_isFlyingUp, isFlyingUp) == isFlyingUp) return;
  SetEmission(_activeFlyParticles, isFlyingUp);
  if (_sound) isFlyingUp ? _sound->Play() : _sound->Stop();
}

void FlyParticles::OnDisable() {
  // A playing sound would otherwise go on, as `OnFrame` stops it only on a change of state.
  if (_sound) _sound->Stop();
}

}  // namespace Feature::Gameplay::Characters::FX
