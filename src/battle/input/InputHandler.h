/*
 * Answers movement queries by passing them to the on-screen stick's input system, and turns a
 * press of the home button into an event. The three movement getters go through
 * ActiveInputSystem(), so the choice of source sits in that one place.
 */
#pragma once

#include <vector>

#include "battle/input/InputSystems.h"
#include "engine/core/Event.h"

namespace Engine {
class Button;
}

namespace Feature::Gameplay {

class AbilityButton;
class ICharacterAbility;

/// The player's hands: the stick, the ability buttons and the home button.
class InputHandler final : public Engine::Component {
 public:
  const IInputSystem& ActiveInputSystem() const { return *_mobileInputSystem; }
  Engine::Vector2 Direction() const { return ActiveInputSystem().Direction(); }
  float VerticalMovement() const { return ActiveInputSystem().Vertical(); }
  float HorizontalMovement() const { return ActiveInputSystem().Horizontal(); }

  /// Binds the next free button.
  void AddAbilityButton(Engine::Ref<ICharacterAbility> ability);
  void OnHomeButtonPressed() { OnHomePressed.Raise(); }

  void Describe(Engine::Fields& fields) override;

  Engine::Event<> OnHomePressed;

 private:
  void OnCreate() override;
  // ActiveInputSystem() always returns the mobile system, so the keyboard component is switched
  // off instead of polling axes that no getter here reads.
  void OnEnable() override { _keyboardInputSystem->SetEnabled(false); }

  Engine::Ref<KeyboardInputSystem> _keyboardInputSystem;
  Engine::Ref<MobileInputSystem> _mobileInputSystem;
  std::vector<Engine::Ref<AbilityButton>> _abilityButtons;
  Engine::Ref<Engine::Button> _homeButton;
};

}  // namespace Feature::Gameplay
