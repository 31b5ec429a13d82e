/*
 * Moves the human's fighter by the input handler and aims it automatically. Each physics step
 * stores what FindTarget answers, and AimingDirection works out the direction from the target's
 * current position when asked, or zero without a target. Abilities are tied to buttons as they are
 * added.
 */
#include "battle/behaviours/PlayerBehaviour.h"

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/input/InputHandler.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

using namespace Engine;

void PlayerBehaviour::AddCharacterAbility(Ref<CharacterAbilityBase> ability, int level) {
  const Ref<CharacterAbilityBase> own = Instantiate(ability, *this);
  own->Init(*GetCharacter(), level);
  // The ability's own activation logic is switched off, and the input handler gets a button for it
  // instead.
  if (own->ActivationLogic()) own->ActivationLogic()->SetEnabled(false);
  _context->GetInputHandler()->AddAbilityButton(own);
}

Vector2 PlayerBehaviour::InputDirection() const { return _context->GetInputHandler()->Direction(); }

Vector2 PlayerBehaviour::AimingDirection() const {
  return _target ? (_target->Position() - GetTransform().Position()).Normalized() : Vector2::Zero();
}

Ref<Transform> PlayerBehaviour::FindTarget() const {
  if (!IsAlive(GetCharacter())) return nullptr;
  float nearest = _characterConfig.Aiming.AimingDistance;
  // An enemy found here wins over every capsule, even a closer one.
  if (const Ref<Character> enemy = FindNearestEnemy(nearest).character) return enemy->GetTransform();

  Ref<Transform> target;
  for (const Ref<Capsule>& capsule : _context->GetCapsulesSpawner()->ActivatingCapsules()) {
    const float distance = Distance(GetTransform().Position(), capsule->GetTransform().Position());
    // Shrinking the limit leaves the closest: with a limit of 10 and capsules at 12, 7 and 8, the
    // one at 7 is kept.
    if (distance >= nearest) continue;
    nearest = distance;
    target = capsule->GetTransform();
  }
  return target;
}

}  // namespace Feature::Gameplay
