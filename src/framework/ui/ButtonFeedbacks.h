#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Button.h"

namespace Common::UI {

/// Plays a button's feedback as it is pressed, released and clicked. List it before the button in a template, so that
/// it hears a click before the click's own handlers can lock or hide the button.
class ButtonFeedbacks final : public Engine::Component, public Engine::IPointerHandler {
 public:
  /// Both pass over a missing player, and one that is already doing as asked.
  static void SafePlay(Engine::Ref<Engine::FeedbackPlayer> feedback);
  static void SafeStop(Engine::Ref<Engine::FeedbackPlayer> feedback);

  /// The click's feedback without a finger, as for the back key.
  void PlayClick();

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent&) override { PlayClick(); }
  void Describe(Engine::Fields& fields) override;

 private:
  void OnDisable() override;

  bool IsLocked() const { return _button && !_button->Interactable(); }
  void StopPressAndRelease();

  Engine::Ref<Engine::FeedbackPlayer> _onPressedFeedback;
  Engine::Ref<Engine::FeedbackPlayer> _onReleasedFeedback;
  Engine::Ref<Engine::FeedbackPlayer> _onClickedFeedback;
  Engine::Ref<Engine::Button> _button;
  bool _someFeedbackPlayed = false;
  bool _isPressed = false;
};

}  // namespace Common::UI
