/*
 * Moves the frame according to whether it is shown and whether it has a target: shown with a
 * target it glides there, shown without one it fades out, and hidden with one it jumps there and
 * fades in. Each new tween first stops those still running.
 */
#include "workshop/skilltree/SelectedRobotSkillPointer.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"

namespace Feature::RobotSkillTree {

void SelectedRobotSkillPointer::MoveTo(const Engine::RectTransform* target) {
  if (_isVisible && target) {
    GlideTo(target->AnchoredPosition());
  } else if (_isVisible) {
    FadeTo(0);
  } else if (target) {
    FadeTo(1);
    // Set after FadeTo, which stops any glide that would otherwise go on overwriting this
    // position.
    _selfTransform->SetAnchoredPosition(target->AnchoredPosition());
  }
  _isVisible = target != nullptr;
}

void SelectedRobotSkillPointer::StopAnimations() {
  Engine::Tween::KillAll(*_selfTransform);
  // A fade cut short jumps to its end, whereas a glide stops where it is and the next one starts
  // from there. Without the jump, a new target during the fade-in would leave the frame half
  // transparent, since GlideTo starts no fade.
  Engine::Tween::KillAll(*_canvasGroup, /*complete=*/true);
}

void SelectedRobotSkillPointer::FadeTo(float alpha) {
  StopAnimations();
  Engine::Tweens::Fade(*_canvasGroup, alpha, _fadingDuration).SetEase(_fadingEasing);
}

void SelectedRobotSkillPointer::GlideTo(Engine::Vector2 anchoredPosition) {
  StopAnimations();
  Engine::Tweens::MoveAnchored(*_selfTransform, anchoredPosition, _movementDuration).SetEase(_movementEasing);
}

void SelectedRobotSkillPointer::Describe(Engine::Fields& fields) {
  fields("_selfTransform", _selfTransform).OrFromSameObject().Required();
  fields("_canvasGroup", _canvasGroup).OrFromSameObject().Required();
  fields("_movementEasing", _movementEasing);
  fields("_fadingEasing", _fadingEasing);
  fields("_fadingDuration", _fadingDuration);
  fields("_movementDuration", _movementDuration);
}

}  // namespace Feature::RobotSkillTree
