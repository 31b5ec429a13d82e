/*
 * Two notices for fights in which the robot is on its own. The text listens for kills on the event
 * bus: the main character's death brings it up, and the robot's death or the end of its time takes
 * it down. The notification comes up on a click and is timed frame by frame, so a new click can
 * prolong it, whereas the text waits in a task that nothing restarts.
 */
#include "battle/hud/RobotNotices.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kTextFadeSeconds = 0.3f;

}  // namespace

void RobotAloneText::Describe(Fields& fields) {
  fields("_text", _text).Required();
  fields("_duration", _duration);
  fields.Check(_duration >= 0, "_duration must not be negative: it is the seconds that the text stays");
}

void RobotAloneText::Init(GameplayContext& context) {
  _context = context;
  context.EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(this, &RobotAloneText::OnCharacterKilled);
}

void RobotAloneText::OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill) {
  const CharactersPool& pool = *_context->GetCharactersPool();
  const Ref<Character> robot = pool.AICompanion();
  // _shown is not reset, so the text comes at most once per component. A robot that fell before
  // the human brings no text.
  if (_shown) {
    if (kill.Target == robot) Hide();
  } else if (kill.Target == pool.MainCharacter() && robot && !robot->IsDead()) {
    ShowForAWhile().Forget();
  }
}

Task<> RobotAloneText::ShowForAWhile() {
  _shown = true;
  _text->GetSceneObject().SetActive(true);
  // Read before the alpha is zeroed, since the fade has to end at the alpha that the text was set
  // up with.
  const float opacity = _text->Alpha();
  _text->SetAlpha(0);
  Tweens::Fade(*_text, opacity, kTextFadeSeconds);
  co_await Delay(_duration);
  Hide();
}

void RobotAloneText::Hide() {
  // The robot's death and the end of the delay can both get here; the exchange lets only the first
  // one start a fade-out.
  if (std::exchange(_hidden, true)) return;
  Tween::KillAll(*_text);
  Tweens::Fade(*_text, 0, kTextFadeSeconds);
}

void RobotSoloNotification::Describe(Fields& fields) {
  fields("_button", _button).OrFromSameObject().Required();
  fields("_canvasGroup", _canvasGroup).Required();
  fields("_showDuration", _showDuration);
  fields("_fadeDuration", _fadeDuration);
  fields.Check(_showDuration >= 0 && _fadeDuration >= 0, "_showDuration and _fadeDuration must not be negative");
}

void RobotSoloNotification::OnCreate() { _button->OnClick.Subscribe(this, &RobotSoloNotification::OnClick); }

void RobotSoloNotification::OnClick() {
  // A click sets the full time again rather than adding to it, and a notice that is already up is
  // not faded in anew.
  _timer = _showDuration;
  if (!_visible) SetVisible(true);
}

void RobotSoloNotification::OnFrame() {
  if (!_visible) return;
  _timer -= Clock::FrameTime();
  if (_timer <= 0) SetVisible(false);
}

void RobotSoloNotification::SetVisible(bool isVisible) {
  _visible = isVisible;
  Tween::KillAll(*_canvasGroup);
  Tweens::Fade(*_canvasGroup, isVisible ? 1 : 0, _fadeDuration);
}

}  // namespace Feature::Gameplay
