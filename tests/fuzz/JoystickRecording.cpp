// A recording of the stick, as its import reads it from a text file, and then played back: the stick points where it
// can, within its rim.

#include <cmath>

#include "Fuzzing.h"
#include "battle/BattleTypes.h"
#include "battle/joystick/JoyStick.h"
#include "engine/core/Errors.h"
#include "support/VirtualHost.h"

namespace {

using namespace Engine;
using namespace Quillfen::Joystick;

/// Enough of a recording to follow its frames into the stick, cheaply.
constexpr std::size_t kFramesPlayed = 40;

struct Stage {
  Stage() {
    host.Spawn(R"({"base": "EventSystem"})");
    stick = host.Spawn(R"({"rect": {}, "Canvas": {}, "children": {"Stick": {"rect": {"anchor": "Stretch"},
      "RaycastTarget": {}, "JoyStick": {"m_joyStickSettings": {"m_radius": 90, "m_speed": 25},
      "m_joyStickBackground": "./Base", "m_joyStickHandler": "./Base/Handle"}, "children": {"Base": {"rect": {},
      "Image": {}, "children": {"Handle": {"rect": {}, "Image": {}}}}}}}})")
                ->GetComponentInChildren<JoyStick>();
    host.RunFrame();
  }

  Testing::VirtualHost host{{.registerTypes = Cogspire::RegisterBattleTypes}};
  Ref<JoyStick> stick;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage stage;
  const auto settings = stage.stick->Settings();
  settings->Mode = JoyStickSettings::JoyStickMode::Base;
  stage.host.RunFrame();

  settings->Input = std::make_shared<JoyStickInput>();
  settings->Input->SetImportTextAsset(std::make_shared<TextAsset>());
  settings->Input->ImportTextAsset()->text = Fuzzing::AsText(data, size);
  try {
    settings->Input->Import();
  } catch (const FormatError&) {
    // The frames before the bad line stay.
  }

  settings->Mode = JoyStickSettings::JoyStickMode::Player;
  const std::size_t frames = std::min(settings->Input->FramesInputs().size(), kFramesPlayed);
  for (std::size_t frame = 0; frame <= frames; ++frame) {
    stage.host.RunFrame();
    const Vector2 direction = stage.stick->Direction();
    Fuzzing::Check(std::isfinite(direction.x) && std::isfinite(direction.y), "The stick points nowhere.");
    Fuzzing::Check(direction.Length() <= 1.001f, "The stick points beyond its rim.");
  }
  Fuzzing::Check(stage.host.UnhandledExceptionCount() == 0, "The stick met an exception that nobody handled.");
  return 0;
}
