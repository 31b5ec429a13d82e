/*
 * Chooses between two ways of reading input and passes the choice to the scene's input users when
 * it changes.
 */
#include "battle/ragdoll/InputSystemSwitcher.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Jointwell {

using namespace Engine;

void InputSystemSwitcher::OnCreate() {
  if (UseNewInputSystem) return;
  try {
    // The result is not used. Only an exception matters, as it shows that keys can't be polled,
    // and it switches the shared flag.
    Input::GetKeyDown(Key::T);
  } catch (const std::exception& error) {
    Log::Message(error.what());
    Log::Message(
        "The old input system is not activated, so the InputSystemSwitcher switches all assets to the new system");
    UseNewInputSystem = true;
  }
}

void InputSystemSwitcher::OnFrame() {
  if (std::exchange(_applied, UseNewInputSystem) == UseNewInputSystem) return;
  for (const auto& user : Scene::Current().FindAll<IInputSystem>()) user->SetUseNewInputSystem(UseNewInputSystem);
}

}  // namespace Jointwell
