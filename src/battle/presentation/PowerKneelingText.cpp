/*
 * Shows a text while the fighter's kneeling boost is on, and keeps it up for a minimum time after
 * it appeared.
 */
#include "battle/presentation/PowerKneelingText.h"

#include "battle/character/Character.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

void PowerKneelingText::Describe(Engine::Fields& fields) {
  fields("_text", _text).Required();
  fields("_character", _character);
  fields("_minShowDuration", _minShowDuration);
}

void PowerKneelingText::OnStart() {
  _text->SetActive(false);
  // Without a fighter, or with one whose config lacks the skill, the whole object is switched off.
  if (!_character || !_character->Config().Skills.PowerKneeling) GetSceneObject().SetActive(false);
}

void PowerKneelingText::OnFrame() {
  // The time counts from when the text appeared, not from the end of the boost. With a minimum of
  // 1 second, a boost of 0.4 seconds leaves the text up until the timer passes 1, while one of 3
  // seconds lets it go at once.
  _timer = _text->IsActiveSelf() ? _timer + Engine::Clock::FrameTime() : 0;
  if (_character && _character->Boosters().PowerKneelingEnabled()) {
    _text->SetActive(true);
  } else if (_timer > _minShowDuration) {
    _text->SetActive(false);
  }
}

}  // namespace Feature::Gameplay
