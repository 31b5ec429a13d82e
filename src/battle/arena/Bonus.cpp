/*
 * Runs a pickup from its throw to its collection. Init launches it with a random impulse under
 * ordinary physics, and each frame then looks for a living character in range. Once one is found,
 * the body becomes a weightless trigger and is steered to it by position until Collect gives the
 * object back to the spawner. Objects are reused, so Init has to undo what the last flight left
 * behind.
 */
#include "battle/arena/Bonus.h"

#include "battle/arena/BonusSpawner.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kTrailDelay = 0.1f;
constexpr float kCollectDistance = 0.5f;

}  // namespace

void Bonus::Describe(Fields& fields) {
  fields("_impulseMin", _impulseMin);
  fields("_impulseMax", _impulseMax);
  fields("_acceleration", _acceleration);
  fields("_attractionDistance", _attractionDistance);
  fields("_collider", _collider).OrFromSameObject().Required();
  fields("_body", _body).OrFromSameObject().Required();
  fields("_trail", _trail).OrFromSameObject().Required();
  fields("_onCollectEffects", _onCollectEffects);
}

// Read before SetAttracted first sets the scale to 0, since this is the value it restores.
void Bonus::OnCreate() { _fallingGravityScale = _body->GravityScale(); }

void Bonus::Init(GameplayContext& context, Vector2 position) {
  _context = context;
  GetSceneObject().SetActive(true);
  _target = nullptr;
  _lifetime = 0;
  // A collected pickup comes back as a trigger without gravity; unless this is undone it would not
  // fall.
  SetAttracted(false);

  _body->SetPosition(position);
  // Speed left from the last use would otherwise add to the new impulse.
  _body->SetVelocity(Vector2::Zero());
  const float force = Random::Range(_impulseMin, _impulseMax);
  _body->AddForce(Random::OnUnitCircle() * force);
}

void Bonus::Collect() {
  _target = nullptr;
  _speed = 0;
  HideTrail();
  if (_onCollectEffects) _onCollectEffects->Play();
  _context->GetBonusSpawner()->DestroyBonus(*this);
}

void Bonus::OnFrame() {
  _lifetime += Clock::FrameTime();
  if (_lifetime >= kTrailDelay) _trail->SetEmitting(true);
  // A living target is kept even when it moves out of range; the distance counts only when
  // choosing one.
  if (!_target || _target->IsDead()) FindTarget();
  if (_target) FlyToTarget();
}

void Bonus::FindTarget() {
  const CharactersPool& pool = *_context->GetCharactersPool();
  _target = nullptr;
  // The order is the priority: with both in range the main character wins, even if the companion
  // is nearer.
  for (const Ref<Character>& candidate : {pool.MainCharacter(), pool.AICompanion()}) {
    if (!candidate || candidate->IsDead()) continue;
    if (Distance(candidate->Position(), _body->Position()) >= _attractionDistance) continue;
    _target = candidate;
    return SetAttracted(true);
  }
}

void Bonus::FlyToTarget() {
  // The speed grows for as long as the chase lasts: at an acceleration of 90 it is about 45 units
  // per second after half a second.
  _speed += _acceleration * Clock::FrameTime();
  const Vector2 position = MoveTowards(_body->Position(), _target->Position(), _speed * Clock::FrameTime());
  _body->SetPosition(position);
  if (Distance(position, _target->Position()) < kCollectDistance) Collect();
}

void Bonus::SetAttracted(bool isAttracted) {
  _collider->SetIsTrigger(isAttracted);
  _body->SetGravityScale(isAttracted ? 0 : _fallingGravityScale);
  _speed = 0;
}

void Bonus::HideTrail() {
  _trail->Clear();
  _trail->SetEmitting(false);
}

}  // namespace Feature::Gameplay
