/*
 * Turns a push into a force on the fighter's rigid body, scaled down by a described coefficient
 * while the fighter is frozen.
 */
#include "battle/character/CharacterKickback.h"

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

void CharacterKickback::Describe(Engine::Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_forceCoefficientWhenFrozen", _forceCoefficientWhenFrozen);
}

void CharacterKickback::Kickback(Engine::Vector2 impulse) {
  // With no fighter or no body, the push is dropped.
  if (!_character || !_character->Body()) return;
  // At the default coefficient of 0.05, a push of 100 reaches a frozen body as 5.
  _character->Body()->AddForce(_character->IsFrozen() ? impulse * _forceCoefficientWhenFrozen : impulse);
}

}  // namespace Feature::Gameplay
