/*
 * Hands out the ability buttons and listens to the home button. OnCreate hides all the ability
 * buttons, and AddAbilityButton then turns on one per ability, in list order. It must therefore
 * run after OnCreate, which would hide the buttons again.
 */
#include "battle/input/InputHandler.h"

#include "battle/input/AbilityButton.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Feature::Gameplay {

using namespace Engine;

void InputHandler::Describe(Fields& fields) {
  fields("_keyboardInputSystem", _keyboardInputSystem).OrFromSameObject().Required();
  fields("_mobileInputSystem", _mobileInputSystem).OrFromSameObject().Required();
  fields("_abilityButtons", _abilityButtons);
  fields("_homeButton", _homeButton).Required();
}

void InputHandler::OnCreate() {
  for (const auto& button : _abilityButtons) button->GetSceneObject().SetActive(false);
  _homeButton->OnClick.Subscribe(this, &InputHandler::OnHomeButtonPressed);
}

void InputHandler::AddAbilityButton(Ref<ICharacterAbility> ability) {
  for (const auto& button : _abilityButtons) {
    // Being active is the only mark of a button that is taken. With two buttons, a third ability
    // gets none and is only logged.
    if (button->GetSceneObject().IsActiveSelf()) continue;
    button->GetSceneObject().SetActive(true);
    button->Init(ability);
    return;
  }
  Log::Error("Not enough ability buttons.");
}

}  // namespace Feature::Gameplay
