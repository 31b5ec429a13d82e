/*
 * Turns the picture toward the character's aiming direction in two parts: a mirrored scale picks
 * the side, and a limited rotation adds the tilt. `OnStart` must read the authored scale before
 * `OnFrame` swaps between the two.
 */
#include "battle/presentation/SwarmLookDirection.h"

#include <utility>

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

void SwarmLookDirection::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_visual", _visual).Required();
  fields("_maxAngle", _maxAngle);
  fields("_rotationSpeed", _rotationSpeed);
}

void SwarmLookDirection::OnStart() {
  _scaleRight = _visual->LocalScale();
  _scaleLeft = {-_scaleRight.x, _scaleRight.y};
}

void SwarmLookDirection::OnFrame() {
  const Vector2 heading = _character->Behaviour()->AimingDirection();
  if (const bool fliesLeft = heading.x < 0; std::exchange(_isFlipped, fliesLeft) != fliesLeft) {
    // The tilt is measured from the side faced, so the old angle means nothing after a flip and
    // starts again from level.
    _angle = 0;
    _visual->SetLocalScale(fliesLeft ? _scaleLeft : _scaleRight);
  }
  // A heading 45 degrees off the faced side is clamped to 30 when `_maxAngle` is 30. At 90 degrees
  // a second, a frame of 0.02 seconds turns the picture by at most 1.8.
  const float tilt = SignedAngle(_isFlipped ? Vector2::Left() : Vector2::Right(), heading);
  _angle = Math::MoveTowards(_angle, Math::Clamp(tilt, -_maxAngle, _maxAngle), _rotationSpeed * Clock::FrameTime());
  _visual->SetLocalRotation(_angle);
}

}  // namespace Feature::Gameplay
