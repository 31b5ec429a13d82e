/*
 * Switches its own object on for a set time and off again when the countdown in `OnFrame` ends.
 */
#include "battle/presentation/CriticalDamageText.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

void CriticalDamageText::Describe(Engine::Fields& fields) { fields("_showDuration", _showDuration); }

void CriticalDamageText::Show() {
  // Another critical hit restarts the full time and does not add to it.
  _timer = _showDuration;
  GetSceneObject().SetActive(true);
}

void CriticalDamageText::OnFrame() {
  _timer -= Engine::Clock::FrameTime();
  if (_timer <= 0) GetSceneObject().SetActive(false);
}

}  // namespace Feature::Gameplay
