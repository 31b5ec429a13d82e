/*
 * Drives a robot that chases the nearest enemy at any distance and blows itself up. Without an
 * enemy it heads for a random free place chosen at the start and explodes on arrival.
 * SwarmBehaviour finds the way, flying straight at a close destination in plain view and following
 * a path otherwise, while SwarmDetonation sets off the blast on contact with a living opponent or
 * on the robot's own death.
 */
#include "battle/behaviours/SwarmBehaviour.h"

#include "battle/arena/ExplosionService.h"
#include "battle/behaviours/PathfindingState.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
/// The share of its force with which it follows a path.
constexpr float kCruisingForce = 0.8f;
}  // namespace

void SwarmBehaviour::Describe(Fields& fields) {
  CharacterBehaviour::Describe(fields);
  fields("_pathfindingDelay", _pathfindingDelay);
  fields("_pathfindingDeltaDistance", _pathfindingDeltaDistance);
  fields("_accuracyModifier", _accuracyModifier);
  fields("_reactionDelay", _reactionDelay);
  fields("_obstaclesLayerMask", _obstaclesLayerMask);
  fields("_randomSpeedRange", _randomSpeedRange);
  fields.Check(_accuracyModifier >= 0 && _accuracyModifier <= 1,
               "_accuracyModifier must be from 0 to 1: 1 flies straight, 0 wobbles up to 90 degrees");
}

void SwarmBehaviour::AddCharacterAbility(Ref<CharacterAbilityBase>, int) {
  throw NotImplementedError("A swarm robot cannot have abilities.");
}

void SwarmBehaviour::OnStart() {
  GetCharacter()->Boosters().SetSwarmSpeedMultiplier(Random::Range(_randomSpeedRange.x, _randomSpeedRange.y));
  _randomDestination = _context->GetLevel()->RandomFreePosition();
}

void SwarmBehaviour::OnPhysicsStep() {
  UpdateTarget();
  const Vector2 position = GetTransform().Position();
  const Vector2 destination = _target ? _target->Position() : _randomDestination;
  const float distance = Distance(position, destination);

  // Only the random place counts as an arrival. Near an enemy the robot keeps flying, and the
  // blast is left to OnTriggerEnter.
  if (!_target && distance < _pathfindingDeltaDistance) {
    if (const auto detonation = GetCharacter()->GetComponentInChildren<SwarmDetonation>()) detonation->Explode();
  } else if (distance <= _characterConfig.Aiming.AimingDistance &&
             IsLineClear(position, destination, _obstaclesLayerMask)) {
    _movingDirection = (destination - position).Normalized();
    // Makes FollowPath plan afresh as soon as the straight line is lost, since the old path starts
    // from where the robot was before.
    _pathfindingTimer = 0;
  } else {
    FollowPath(position, destination);
  }
}

void SwarmBehaviour::UpdateTarget() {
  _reactionTimer -= Clock::PhysicsStep();
  // A target is kept until the delay has run out, even if another comes nearer. Without one, the
  // search is repeated in each step.
  if (_reactionTimer >= 0 && _target) return;
  _target = FindNearestEnemy(Math::kInfinity).character;
  _reactionTimer = _reactionDelay;
}

void SwarmBehaviour::FollowPath(Vector2 position, Vector2 destination) {
  _pathfindingTimer -= Clock::PhysicsStep();
  // A path that is used up is replaced at once, without waiting for the timer.
  if (_pathfindingTimer <= 0 || _path.empty()) {
    _context->GetLevel()->FindPath(position, destination, _path);
    _pathfindingTimer = _pathfindingDelay;
  }

  if (const std::optional<Vector2> way = SteerAlong(_path, position, _pathfindingDeltaDistance)) {
    // The scatter is drawn anew in each step, which makes the flight wobble: an accuracy of 0.9
    // allows up to 9 degrees to either side.
    _movingDirection = Scatter(*way, _accuracyModifier);
  } else {
    // With no waypoint left it heads straight for an enemy, but stops if it only had the random
    // place to go to.
    _movingDirection = _target ? (destination - position).Normalized() : Vector2::Zero();
  }
  _movingDirection *= kCruisingForce;
}

void SwarmDetonation::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_explosionRadius", _explosionRadius);
  fields("_kickbackForce", _kickbackForce);
  fields("_damage", _damage);
}

void SwarmDetonation::Explode() {
  // Arrival, death and contact can all lead here, so the flag is raised before the blast: a second
  // call, even one made during the explosion, does nothing.
  if (std::exchange(_exploded, true)) return;
  const GameplayContext& context = _character->Context();
  context.GetExplosionService().MakeExplosion(
      ExplosionType::GrenadeExplosion, GetTransform().Position(), _explosionRadius,
      _damage * context.GetHiveMindParameters().DamageMultiplier, _kickbackForce, _character->GetTeamId(), _character);
  // Comes last, because the explosion still needs the robot's position, team and character.
  Destroy(_character->GetSceneObject());
}

void SwarmDetonation::OnPhysicsStep() {
  if (_character->IsDead()) Explode();
}

void SwarmDetonation::OnTriggerEnter(Collider2D& other) {
  // Being frozen holds back only the blast on contact; death still sets it off.
  if (_character->IsFrozen()) return;
  const Ref<Character> touched = other.GetComponentInParent<Character>();
  // Whatever has no character above it, such as a wall, fails the first test, and so its team is
  // not asked for.
  if (IsAlive(touched) && touched->GetTeamId() != _character->GetTeamId()) Explode();
}

}  // namespace Feature::Gameplay
