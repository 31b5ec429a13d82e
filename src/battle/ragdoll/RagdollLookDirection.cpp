/*
 * Aims the hand target and the head along the character's aiming direction in each frame. A frozen
 * character keeps its last pose; a dead one gets its head set straight once, after which the
 * component disables itself.
 */
#include "battle/ragdoll/RagdollLookDirection.h"

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

using namespace Engine;

void RagdollLookDirection::Describe(Fields& fields) {
  fields("_character", _character).Required();
  fields("_head", _head).Required();
  fields("_lookDistance", _lookDistance);
  fields("_minHeadRotation", _minHeadRotation);
  fields("_maxHeadRotation", _maxHeadRotation);
  fields("_rightHandIK", _rightHandIK).Required();
  fields("_handLength", _handLength);
}

void RagdollLookDirection::OnFrame() {
  if (_character->IsDead()) {
    _head->SetLocalRotation(0);
    SetEnabled(false);
    return;
  }
  if (_character->IsFrozen()) return;

  const Vector2 aim = _character->Aiming().AimingDirection();
  const Vector2 position = _character->Position();
  _rightHandIK->SetPosition(position + aim * _handLength);
  // The look point is measured from the character but seen from the head, so the angle allows for
  // the head's own offset.
  _head->SetRotation(HeadAngle(position + aim * _lookDistance - _head->Position()));
}

float RagdollLookDirection::HeadAngle(Vector2 toTarget) const {
  if (toTarget.x > 0) return Math::Clamp(SignedAngle(Vector2::Right(), toTarget), _minHeadRotation, _maxHeadRotation);
  // The limits are mirrored and swapped for the left side: -20 to 40 becomes -40 to 20. A target
  // straight above or below counts as left.
  return Math::Clamp(SignedAngle(Vector2::Left(), toTarget), -_maxHeadRotation, -_minHeadRotation);
}

}  // namespace Feature::Gameplay
