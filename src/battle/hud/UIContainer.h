/*
 * Gives the rest of the battle one place to reach the HUD. The parts are wired through Describe,
 * and Init must run before the hints and the robot's text can work, since it hands them their
 * context. The victory and defeat calls go to one shared banner, while the damage effect is handed
 * out for callers to trigger themselves.
 */
#pragma once

#include <string_view>

#include "battle/BattleFwd.h"
#include "engine/scene/SceneObject.h"

namespace Common::UI {
class UIStateActivator;
}

namespace Feature::Gameplay {

class RedVignetteDamageEffect;
class RobotAloneText;
class TutorialAbilityPointer;
class TutorialJoystickPointer;

/// The root of the battle's HUD.
class UIContainer final : public Engine::Component {
 public:
  void Init(GameplayContext& context);
  void ShowVictoryMessage() { ShowBanner("Victory"); }
  void ShowLoseMessage() { ShowBanner("Defeat"); }

  const Engine::Ref<RedVignetteDamageEffect>& DamageEffect() const { return _damageEffect; }

  void Describe(Engine::Fields& fields) override;

 private:
  void ShowBanner(std::string_view state);

  // May be null, as may the two tutorial pointers; Init skips those that are not set.
  Engine::Ref<RobotAloneText> _robotAloneText;
  Engine::Ref<Common::UI::UIStateActivator> _gameOverStateActivator;
  Engine::Ref<TutorialAbilityPointer> _tutorialAbilityPointer;
  Engine::Ref<TutorialJoystickPointer> _tutorialJoystickPointer;
  Engine::Ref<Engine::SceneObject> _joystick;
  /// Takes the stick's place when the robot fights alone.
  Engine::Ref<Engine::SceneObject> _robotSoloPopup;
  Engine::Ref<RedVignetteDamageEffect> _damageEffect;
};

}  // namespace Feature::Gameplay
