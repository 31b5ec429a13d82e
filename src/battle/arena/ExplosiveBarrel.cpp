/*
 * Turns the breaking of a barrel into a delayed blast with a visible countdown. OnBoxDestroyed
 * shows the canvas and starts the timer, physics steps run it down, and frames only draw how far
 * it has got. When it reaches zero, the explosion service does the damage and the barrel is
 * destroyed.
 */
#include "battle/arena/ExplosiveBarrel.h"

#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

using namespace Engine;

void ExplosionProgressBar::Describe(Fields& fields) {
  fields("_staticCircle", _staticCircle).Required();
  fields("_dynamicCircle", _dynamicCircle).Required();
}

void ExplosionProgressBar::SetRadius(float value) {
  // The size is a diameter: a radius of 3 makes a circle 6 by 6.
  for (const auto& circle : {_staticCircle, _dynamicCircle})
    circle->GetRectTransform().SetSizeDelta(Vector2::One() * 2 * value);
}

void ExplosionProgressBar::UpdateProgress(float value) {
  _dynamicCircle->GetTransform().SetLocalScale(Vector2::One() * Math::Clamp01(value));
}

void ExplosionProgressBar::PreparePictures(const Matrix& worldToScreen, float magnification) const {
  PreparePicturesAhead(_staticCircle->GetSceneObject(), worldToScreen, 1, magnification);
  PreparePicturesAhead(_dynamicCircle->GetSceneObject(), worldToScreen, 0, magnification);
}

void ExplosiveBarrel::PreparePictures(const Matrix& worldToScreen, float magnification) {
  // Sized here as well, so that the pictures do not depend on OnStart having run.
  _progress->SetRadius(_explosionParameters.DamageRadius);
  _progress->PreparePictures(worldToScreen, magnification);
}

void ExplosiveBarrel::Describe(Fields& fields) {
  DestructibleBox::Describe(fields);
  fields("_explosionDelay", _explosionDelay);
  fields("_progress", _progress).Required();
  fields("_canvas", _canvas).Required();
  fields("_explosionParameters", _explosionParameters);
}

void ExplosiveBarrel::OnStart() {
  // Not simply false: a barrel broken before its start must keep its fuse on show.
  _canvas->GetSceneObject().SetActive(_activated);
  _progress->SetRadius(_explosionParameters.DamageRadius);
  // Needs the context, so Init has to come before the start. The parameters are scaled in place,
  // so this must happen only once per barrel.
  const float multiplier = _context->GetHiveMindParameters().DamageMultiplier;
  _explosionParameters.Damage *= multiplier;
  _explosionParameters.DamagePlayerTeam *= multiplier;
}

// Leaves out the base version, which would destroy the object before the fuse could burn.
void ExplosiveBarrel::OnBoxDestroyed() {
  _canvas->GetSceneObject().SetActive(true);
  _activated = true;
  _timer = _explosionDelay;
  _progress->UpdateProgress(0);
}

void ExplosiveBarrel::OnFrame() {
  if (!_activated) return;
  // The barrel's body can roll, so the canvas is turned back every frame.
  _canvas->SetRotation(0);
  // Runs from the full delay to 0: with a delay of 2 and 1.5 left, the progress is 0.25.
  _progress->UpdateProgress(Math::InverseLerp(_explosionDelay, 0, _timer));
}

void ExplosiveBarrel::OnPhysicsStep() {
  if (!_activated) return;
  _timer -= Clock::PhysicsStep();
  if (_timer > 0) return;

  // The barrel lasts to the end of the frame, which may hold more physics steps.
  _activated = false;
  // The blast may reach this barrel too, but it already counts as broken, so it takes no damage
  // and cannot light its fuse again.
  _context->GetExplosionService().MakeExplosion(_explosionParameters, Position(), Configs::TeamId::None, nullptr);
  Destroy(GetSceneObject());
}

}  // namespace Feature::Gameplay
