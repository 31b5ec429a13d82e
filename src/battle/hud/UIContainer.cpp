/*
 * Sets the HUD up for the game mode and shows the banner at the end of a battle. Init chooses
 * between the stick and the robot's popup, then passes the context on to those optional parts that
 * the layout has. ShowBanner serves both outcomes and differs only in the state id it is given.
 */
#include "battle/hud/UIContainer.h"

#include "battle/flow/GameplayContext.h"
#include "battle/hud/RedVignetteDamageEffect.h"
#include "battle/hud/RobotNotices.h"
#include "battle/hud/TutorialPointers.h"
#include "engine/assets/Fields.h"
#include "framework/ui/UIStateActivator.h"

namespace Feature::Gameplay {

using namespace Engine;

using Configs::GameMode;

void UIContainer::Describe(Fields& fields) {
  fields("_robotAloneText", _robotAloneText);
  fields("_gameOverStateActivator", _gameOverStateActivator).Required();
  fields("_tutorialAbilityPointer", _tutorialAbilityPointer);
  fields("_tutorialJoystickPointer", _tutorialJoystickPointer);
  fields("_joystick", _joystick).Required();
  fields("_robotSoloPopup", _robotSoloPopup).Required();
  fields("DamageEffect", _damageEffect).Required();
}

void UIContainer::Init(GameplayContext& context) {
  const bool isSteered = context.GetGameMode() == GameMode::Mission || context.GetGameMode() == GameMode::Tutorial;
  // Has to come before the joystick pointer's Init below, which looks at whether the stick is
  // active to decide if it has anything to show.
  _joystick->SetActive(isSteered);
  _robotSoloPopup->SetActive(!isSteered);

  if (_robotAloneText) _robotAloneText->Init(context);
  if (_tutorialAbilityPointer) _tutorialAbilityPointer->Init(context);
  if (_tutorialJoystickPointer) _tutorialJoystickPointer->Init(context);
}

void UIContainer::ShowBanner(std::string_view state) {
  // The state is chosen before the object is activated, so the banner doesn't come up in an
  // earlier state.
  _gameOverStateActivator->SetCurrentStateId(state);
  _gameOverStateActivator->GetSceneObject().SetActive(true);
}

}  // namespace Feature::Gameplay
