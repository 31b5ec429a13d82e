/*
 * Ties a button to one ability. OnFrame asks the ability for its state each frame and passes it to
 * the button, the seconds and the fill, so the display follows the ability and keeps no clock of
 * its own. A click goes the other way, to Activate, and is announced through OnClicked only if the
 * ability accepts. Until Init has supplied an ability, both paths do nothing.
 */
#include "battle/input/AbilityButton.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/AnimationExtensions.h"

namespace Feature::Gameplay {

using namespace Engine;

void AbilityButton::Describe(Fields& fields) {
  fields("_image", _image).Required();
  fields("_timer", _timer).Required();
  fields("_button", _button).OrFromSameObject().Required();
  fields("_cooldownImage", _cooldownImage).Required();
  fields("_cooldownFinishedAnimation", _cooldownFinishedAnimation).Required();
  fields("_cooldownFinishedAnimationClip", _cooldownFinishedAnimationClip).Required();
  if (_cooldownFinishedAnimation) _cooldownFinishedAnimation->CheckPlays(fields, _cooldownFinishedAnimationClip);
  fields("_activationFeedbacks", _activationFeedbacks);
}

void AbilityButton::OnCreate() {
  _cooldownFinishedAnimation->GetSceneObject().SetActive(false);
  _cooldownFinishedAnimation->Prepare(
      _cooldownFinishedAnimationClip);  // Its first play comes in the middle of a fight.
}

void AbilityButton::Init(Ref<ICharacterAbility> ability) {
  _ability = ability;
  _image->SetSprite(ability->ButtonSprite());
  _button->OnClick.Subscribe(this, &AbilityButton::OnClick);
}

void AbilityButton::OnClick() {
  // A refused activation ends here, with no event and no feedback, so listeners can take OnClicked
  // as a real use.
  if (!_ability || !_ability->Activate()) return;
  OnClicked.Raise();
  if (_activationFeedbacks) _activationFeedbacks->Play();
}

void AbilityButton::OnFrame() {
  if (!_ability) return;
  _isReady = _ability->IsReady(_cooldownCurrent);
  // The full cooldown isn't asked for, so the largest value seen so far stands in for it and never
  // shrinks.
  _cooldownMax = std::max(_cooldownMax, _cooldownCurrent);
  _button->SetInteractable(_isReady);
  // Rounded up, so 7.2 seconds read as 8 and the last fraction of a second still reads as 1.
  ShowSeconds(_isReady ? 0 : Math::CeilToInt(_cooldownCurrent));
  ShowFill();
}

void AbilityButton::ShowSeconds(int secondsLeft) {
  // Runs every frame, but the text and the animation are touched only when the whole number
  // changes. The starting value of -1 matches no real count, so the first call always gets
  // through, even with 0.
  if (std::exchange(_cooldownSecondsShown, secondsLeft) == secondsLeft) return;
  _timer->GetSceneObject().SetActive(secondsLeft > 0);
  _timer->SetText(Format("{0}", secondsLeft));
  if (secondsLeft != 0) return;

  _cooldownFinishedAnimation->GetSceneObject().SetActive(true);
  Common::UtilitiesExtensions::AnimationExtensions::SetAndAutoPlay(*_cooldownFinishedAnimation,
                                                                   _cooldownFinishedAnimationClip);
}

void AbilityButton::ShowFill() {
  _cooldownImage->GetSceneObject().SetActive(!_isReady);
  // The lerp runs from the maximum down to 0, so the image fills up as the wait shortens: with 2
  // of 8 seconds left the amount is 0.75.
  if (!_isReady) _cooldownImage->SetFillAmount(Math::InverseLerp(_cooldownMax, 0, _cooldownCurrent));
}

}  // namespace Feature::Gameplay
