/*
 * Runs a robot's brain on the physics step. A countdown decides when target and aim are refreshed;
 * the current state is then updated and may hand over to another. Between refreshes both stay as
 * they were, so a state can be given a target that has died since.
 */
#include "battle/behaviours/AIRobotBehaviour.h"

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

void AIRobotBehaviour::Describe(Fields& fields) {
  CharacterBehaviour::Describe(fields);
  fields("_obstaclesLayerMask", _obstaclesLayerMask);
}

void AIRobotBehaviour::AddCharacterAbility(Ref<CharacterAbilityBase> ability, int level) {
  Instantiate(ability, *this)->Init(Self(), level);
}

Vector2 AIRobotBehaviour::InputDirection() const {
  return _currentState ? _currentState->InputDirection() : Vector2::Zero();
}

void AIRobotBehaviour::OnPhysicsStep() {
  _reactionTimer -= Clock::PhysicsStep();
  if (_reactionTimer < 0) {
    UpdateAimingTarget();
    _reactionTimer = _characterConfig.Behaviour.ReactionDelay();
  }
  if (!_currentState) return;
  IRobotState::Next next = _currentState->Update();
  // A null `next` is stored as well, and from then on a step ends at the check above, after the
  // aiming.
  if (next != _currentState) _currentState = std::move(next);
}

void AIRobotBehaviour::UpdateAimingTarget() {
  // The target has no range limit, but the aim does: with an `AimingDistance` of 10, an enemy 12
  // away becomes the target while the aim stays zero.
  const auto [enemy, distance] = FindNearestEnemy(Math::kInfinity);
  _target = enemy;
  _aimingDirection = Vector2::Zero();
  if (!enemy || distance > _characterConfig.Aiming.AimingDistance) return;
  _aimingDirection =
      Scatter((enemy->Position() - Self().Position()).Normalized(), _characterConfig.Behaviour.AimingAccuracy());
}

}  // namespace Feature::Gameplay
