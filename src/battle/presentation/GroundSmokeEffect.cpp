/*
 * Shows dust under a flying fighter by casting a ray down from its body on each physics step. The
 * hit moves the particle system to the ground point and sets an opacity from the distance. Death,
 * no upward input or no ground in reach sets the opacity to 0.
 */
#include "battle/presentation/GroundSmokeEffect.h"

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

void GroundSmokeEffect::Describe(Fields& fields) {
  fields("_obstaclesGroundLayer", _obstaclesGroundLayer);
  fields("_smokeGroundFx", _smokeGroundFx).Required();
  fields("_character", _character).OrFromSameObject().Required();
  fields("_maxDistance", _maxDistance);
  fields("_disappearDistance", _disappearDistance);
}

void GroundSmokeEffect::OnStart() {
  _smokeGroundFx->GetSceneObject().SetActive(true);
  // `_alpha` starts at 1, so this first 0 gets past the early return in `ApplyAlpha` and does
  // switch emission off.
  ApplyAlpha(0);
}

void GroundSmokeEffect::OnPhysicsStep() {
  if (_character->IsDead() || _character->Movement().MoveDirection().y <= 0) return ApplyAlpha(0);
  const RaycastHit2D ground =
      Physics2D::Raycast(_character->Body()->Position(), Vector2::Down(), _maxDistance, _obstaclesGroundLayer);
  if (!ground) return ApplyAlpha(0);

  _smokeGroundFx->GetTransform().SetPosition(ground.point);
  // With a disappear distance of 2, a maximum of 6 and ground 3 away, the inverse lerp gives 0.25
  // and the alpha is 0.75.
  ApplyAlpha(1 - Math::InverseLerp(_disappearDistance, _maxDistance, ground.distance));
}

void GroundSmokeEffect::ApplyAlpha(float alpha) {
  if (Math::Approximately(alpha, _alpha)) return;
  _alpha = alpha;
  _smokeGroundFx->SetEmissionEnabled(alpha > 0);
  const auto [min, max] = _smokeGroundFx->StartColor();
  _smokeGroundFx->SetStartColor(ParticleRange<Color>{min.WithAlpha(alpha), max.WithAlpha(alpha)});
}

}  // namespace Feature::Gameplay
