#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/OnCharacterKilled.h"
#include "engine/scene/Component.h"
#include "framework/events/IEventBus.h"

namespace Engine {
class RectTransform;
}

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Quillfen::Joystick {
class JoyStick;
}

namespace Feature::Gameplay {

class AbilityButton;

/// A hand that points at the first ability button when it is first ready, until the player has once used it.
class TutorialAbilityPointer final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void Show();
  void Hide();
  void OnAbilityUsed();

  Engine::Ref<AbilityButton> _abilityButton;
  /// Anchored as the button is.
  Engine::Ref<Engine::RectTransform> _pointer;

  Engine::Ref<SaveFile::SaveFileService> _saveFileService;
  bool _shouldShow = false;
  bool _isVisible = false;
};

/// A hand that shows a hesitating player the stick, until the player has once touched it.
class TutorialJoystickPointer final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill);
  void Show();
  void Dismiss();
  void FadeTo(float alpha);

  Engine::Ref<Quillfen::Joystick::JoyStick> _joyStick;
  /// Has an image. It travels from its anchor to the top right corner of the stick's base.
  Engine::Ref<Engine::RectTransform> _pointer;
  float _showDelay = 0;

  Engine::Ref<SaveFile::SaveFileService> _saveFileService;
  std::shared_ptr<Modules::EventBus::ISubscription> _subscription;
  bool _shouldShow = false;
  bool _isVisible = false;
  float _timer = 0;
};

}  // namespace Feature::Gameplay
