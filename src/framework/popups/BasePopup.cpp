/*
 * Animates a popup's panel and dimmed background together and closes it to touches around that.
 * `OnCreate` records the designed opacity and hides both parts, `Show` brings them back, and
 * `Hide` takes them to zero again. Both go through `Animate`, so either may interrupt the other.
 */
#include "framework/popups/BasePopup.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"
#include "engine/ui/TouchGuard.h"
#include "framework/ui/ScreenTouches.h"

namespace Common::UI::Popups {

using namespace Engine;

namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void BasePopup::Describe(Fields& fields) {
  fields("_darkBackground", _darkBackground).Required();
  fields("_popup", _popup).Required();
  fields("_backgroundButton", _backgroundButton);
  fields("_closeButton", _closeButton);
}

void BasePopup::OnCreate() {
  for (const Ref<Button>& button : {_backgroundButton, _closeButton}) {
    // Either button may be missing, since `Describe` does not require them.
    if (button) button->OnClick.Subscribe(this, &BasePopup::OnCloseButtonPressed);
  }
  // Read before the alpha is set to 0, because `Show` fades back to this value.
  _backgroundTransparency = _darkBackground->Alpha();
  _darkBackground->SetAlpha(0);
  _popup->SetLocalScale(Vector2::Zero());
}

void BasePopup::OnLateFrame() {
  if (_arePicturesPrepared) return;
  _arePicturesPrepared = true;
  // Has to match the scale in `Show`, from 0 to 1 with `OutBack`, or the pictures are prepared for
  // the wrong sizes.
  const ScaleInCode popIn{.object = &_popup->GetSceneObject(), .from = 0, .to = 1, .ease = Ease::OutBack};
  PrepareInterfacePicturesAhead(GetSceneObject(), {&popIn, 1});
}

Task<> BasePopup::Show() {
  Common::UI::HoldOffTouches(GetSceneObject());
  return Animate(_backgroundTransparency, Ease::OutQuad, 1, Ease::OutBack, kShowSeconds);
}

/// From the first frame of the hide, nothing on the popup answers a finger, and a tap there reaches nothing behind it.
Task<> BasePopup::Hide() {
  TouchGuard::Shut(GetSceneObject());
  return Animate(0, Ease::InQuad, 0, Ease::InBack, kHideSeconds);
}

Task<> BasePopup::Animate(float alpha, Ease fadeEase, float scale, Ease scaleEase, float seconds) {
  // Old tweens are killed before the new one starts, or a hide during a show would leave two of
  // them driving the same value.
  Tween::KillAll(*_darkBackground);
  Tweens::Fade(*_darkBackground, alpha, seconds).SetEase(fadeEase);
  Tween::KillAll(*_popup);
  // Only the scale is awaited; the fade has the same length, so one task stands for both.
  return Tweens::Scale(*_popup, {scale, scale}, seconds).SetEase(scaleEase).Completion();
}

}  // namespace Common::UI::Popups
