/*
 * Describes the configurable settings, leaving out the touch state, and requires a positive radius
 * because the states divide the handle's offset by it.
 */
#include "battle/joystick/JoyStickSettings.h"

#include "engine/assets/Fields.h"

namespace Quillfen::Joystick {

using namespace Engine;

void JoyStickSettings::Describe(Fields& fields) {
  fields("m_input", Input);
  fields("m_radius", Radius);
  fields("m_speed", Speed);
  fields("m_showHideImage", ShowHideImage);
  fields("m_mode", Mode);
  fields("m_type", Type);
  fields.Check(Radius > 0, "m_radius must be above 0");
}

}  // namespace Quillfen::Joystick
