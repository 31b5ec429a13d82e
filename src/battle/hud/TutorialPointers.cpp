/*
 * Two hints for new players, each tied to a flag in the save file that keeps it from coming back
 * once the player has done what it shows. Init reads the flag and switches the component's object
 * off if there is nothing to teach. After that OnFrame drives both: _shouldShow means still
 * waiting to appear, _isVisible means on screen, and Show moves from the first to the second. The
 * ability hint waits for a ready button, the joystick hint for a delay without a touch.
 */
#include "battle/hud/TutorialPointers.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/input/AbilityButton.h"
#include "battle/joystick/JoyStick.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Gameplay {

using namespace Engine;

using SaveFile::SaveFileService;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTravelSeconds = 1;

}  // namespace

void TutorialAbilityPointer::Describe(Fields& fields) {
  fields("_abilityButton", _abilityButton).Required();
  fields("_pointer", _pointer).Required();
}

void TutorialAbilityPointer::Init(GameplayContext& context) {
  _saveFileService = context.GlobalContext().Require<SaveFileService>();
  _shouldShow = !_saveFileService->SaveData().GameProgress.TutorialAbilityPointerShown;
  if (!_shouldShow) GetSceneObject().SetActive(false);
}

void TutorialAbilityPointer::OnFrame() {
  // An ability that stops being ready takes the hint down without setting the saved flag. As
  // _shouldShow is already false, the hint doesn't return in this battle, but it may in a later
  // one.
  if (_isVisible && !_abilityButton->IsReady()) {
    Hide();
  } else if (_shouldShow && _abilityButton->IsReady()) {
    Show();
  }
}

void TutorialAbilityPointer::Show() {
  // Subscribed only now, so uses of the ability before the hint has appeared don't count. Hide
  // leaves the subscription in place, and a use after it still sets the flag.
  _abilityButton->OnClicked.Subscribe(this, &TutorialAbilityPointer::OnAbilityUsed);
  _shouldShow = false;
  _isVisible = true;

  const RectTransform& button = RectTransform::Of(*_abilityButton);
  // Half the width to the left and half the height up: a button of 80 by 60 at (100, 50) puts the
  // pointer at (60, 80).
  _pointer->SetAnchoredPosition(button.AnchoredPosition() + button.Size() * Vector2{-0.5f, 0.5f});
  _pointer->GetSceneObject().SetActive(true);
}

void TutorialAbilityPointer::Hide() {
  _pointer->GetSceneObject().SetActive(false);
  _isVisible = false;
}

void TutorialAbilityPointer::OnAbilityUsed() {
  Hide();
  _abilityButton->OnClicked.Unsubscribe(this);
  _saveFileService->SaveData().GameProgress.TutorialAbilityPointerShown = true;
  _saveFileService->Commit().Forget();
}

void TutorialJoystickPointer::Describe(Fields& fields) {
  fields("_joyStick", _joyStick);
  fields("_pointer", _pointer).Required();
  fields("_showDelay", _showDelay);
}

void TutorialJoystickPointer::Init(GameplayContext& context) {
  _saveFileService = context.GlobalContext().Require<SaveFileService>();
  // The stick must already have been switched on or off for this battle when Init runs, because a
  // battle without an active stick gets no hint.
  _shouldShow = !_saveFileService->SaveData().GameProgress.TutorialJoystickPointerShown && _joyStick &&
                _joyStick->IsActiveAndEnabled();
  if (!_shouldShow) return GetSceneObject().SetActive(false);

  _timer = _showDelay;
  _subscription = context.EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(
      this, &TutorialJoystickPointer::OnCharacterKilled);
}

void TutorialJoystickPointer::OnDisable() {
  // Emptying the field first means that being disabled again finds nothing to unsubscribe. It is
  // also empty when Init has switched the object off early.
  if (_subscription) std::exchange(_subscription, nullptr)->Unsubscribe();
}

void TutorialJoystickPointer::OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill) {
  // Death ends the hint for this battle but leaves the saved flag alone, so the next battle can
  // show it again.
  if (kill.Target->GetCharacterType() == Configs::CharacterType::Player) Dismiss();
}

void TutorialJoystickPointer::OnFrame() {
  if (!_shouldShow && !_isVisible) return;
  // A touch during the delay counts too: the flag is saved and the hand never appears.
  if (_joyStick->Settings()->IsTouched) {
    _saveFileService->SaveData().GameProgress.TutorialJoystickPointerShown = true;
    _saveFileService->Commit().Forget();
    Dismiss();
  } else if (_shouldShow) {
    _timer -= Clock::FrameTime();
    if (_timer <= 0) Show();
  }
}

void TutorialJoystickPointer::Show() {
  _shouldShow = false;
  _isVisible = true;
  FadeTo(1);
  _pointer->GetSceneObject().SetActive(true);

  const RectTransform& stick = *_joyStick->Settings()->Background;
  _pointer->SetAnchoredPosition(Vector2::Zero());
  Tweens::Move(*_pointer, stick.TransformPoint(stick.GetRect().Max()), kTravelSeconds);
}

void TutorialJoystickPointer::Dismiss() {
  _shouldShow = false;
  // Before the hand has appeared there is nothing to fade, and the exchange keeps a second call
  // from starting the fade again.
  if (std::exchange(_isVisible, false)) FadeTo(0);
}

void TutorialJoystickPointer::FadeTo(float alpha) {
  Image& image = *_pointer->GetComponent<Image>();
  Tween::KillAll(image);
  Tweens::Fade(image, alpha, kFadeSeconds);
}

}  // namespace Feature::Gameplay
