/*
 * Supplies movement from two sources. The keyboard system polls its axes in each frame and keeps
 * the result for its getters, while the mobile system asks the joystick afresh at every call and
 * shows or hides the stick's object along with itself.
 */
#include "battle/input/InputSystems.h"

#include "battle/joystick/JoyStick.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kSquaredDeadZone = 0.001f;

}  // namespace

void KeyboardInputSystem::OnFrame() {
  const Vector2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  _direction = axes.Normalized();
  _horizontal = axes.x;
  // Zero is handled apart, so an idle axis gives 0 whatever Sign() makes of it.
  _vertical = axes.y == 0 ? 0 : Math::Sign(axes.y);
}

void MobileInputSystem::Describe(Fields& fields) {
  fields("_joystick", _joystick).Required();
  fields("_minInputMagnitude", _minInputMagnitude);
}

Vector2 MobileInputSystem::Direction() const {
  const Vector2 stick = _joystick->Direction();
  // Compared as a square, so the cut-off is a length of about 0.032. With a minimum of 0.3, a
  // stick at 0.02 gives zero, one at 0.1 is raised to 0.3, and one at 0.7 stays as it is.
  if (stick.SquaredLength() < kSquaredDeadZone) return Vector2::Zero();
  return stick.Normalized() * Math::Clamp(stick.Length(), _minInputMagnitude, 1);
}

float MobileInputSystem::Vertical() const { return _joystick->Vertical(); }

float MobileInputSystem::Horizontal() const { return _joystick->Horizontal(); }

void MobileInputSystem::OnEnable() { _joystick->GetSceneObject().SetActive(true); }

void MobileInputSystem::OnDisable() {
  if (_joystick) _joystick->GetSceneObject().SetActive(false);
}

}  // namespace Feature::Gameplay
