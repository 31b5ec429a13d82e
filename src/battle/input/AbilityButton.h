#pragma once

#include "battle/abilities/ICharacterAbility.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class AnimationClip;
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace Engine

namespace Feature::Gameplay {

/// Sets off one of the player's abilities, and counts its cooldown down.
class AbilityButton final : public Engine::Component {
 public:
  void Init(Engine::Ref<ICharacterAbility> ability);

  bool IsReady() const { return _isReady; }

  void Describe(Engine::Fields& fields) override;

  /// Only when the ability has accepted.
  Engine::Event<> OnClicked;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnClick();
  void ShowSeconds(int secondsLeft);
  void ShowFill();

  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Text> _timer;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _cooldownImage;
  Engine::Ref<Engine::ClipPlayer> _cooldownFinishedAnimation;
  std::shared_ptr<Engine::AnimationClip> _cooldownFinishedAnimationClip;
  Engine::Ref<Engine::FeedbackPlayer> _activationFeedbacks;

  Engine::Ref<ICharacterAbility> _ability;
  int _cooldownSecondsShown = -1;
  float _cooldownCurrent = 0;
  /// The longest that has been seen left, which stands for the whole cooldown.
  float _cooldownMax = 0;
  bool _isReady = false;
};

}  // namespace Feature::Gameplay
