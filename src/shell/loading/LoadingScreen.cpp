/*
 * Fades the loading canvas in with a tip or the logo, and out again. Show prepares the picture and
 * the moving background and stamps `_appearTime`; Hide measures from that stamp, waits for
 * whatever is left of the minimum time and for the graphics, and then fades out. Init has to come
 * before Show if a tip is to be drawn from the list.
 */
#include "shell/loading/LoadingScreen.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/IListExtensions.h"
#include "shell/loading/LoadingTipsConfig.h"

namespace Feature::Loading {

using namespace Engine;

void LoadingScreen::Describe(Fields& fields) {
  fields("_canvasGroup", _canvasGroup).OrFromSameObject().Required();
  fields("_canvas", _canvas).OrFromSameObject().Required();
  fields("_showTime", _showTime);
  fields("_hideTime", _hideTime);
  fields("_animationDuration", _animationDuration);
  fields("_minLoadingDuration", _minLoadingDuration);
  fields("_tipImage", _tipImage).Required();
  fields("_tipText", _tipText).Required();
  fields("_tiledImage", _tiledImage).Required();
}

void LoadingScreen::OnCreate() {
  _canvasGroup->SetAlpha(0);
  _canvas->SetEnabled(false);
}

Task<> LoadingScreen::Show(CancellationToken token, bool showGameLogo) {
  _canvasGroup->SetAlpha(0);
  _canvas->SetEnabled(true);
  ChooseTip(showGameLogo);
  StartScrolling();
  // Stamped before the fade-in, so that the fade counts towards the minimum: of 2 s, 0.3 s may go
  // by while the screen is still appearing.
  _appearTime = Clock::UtcNow();
  return Tweens::Fade(*_canvasGroup, 1, _showTime).Completion(std::move(token));
}

Task<> LoadingScreen::Hide(CancellationToken token) {
  _canvasGroup->SetAlpha(1);
  // A wall clock that has been set back must not keep the screen up.
  const double shown = std::max(0.0, SecondsBetween(_appearTime, Clock::UtcNow()));
  if (shown < _minLoadingDuration) {
    // The rest is rounded to whole milliseconds: 1.2504 s shown of 2 s leaves 749.6 ms, which
    // becomes a wait of 0.75 s.
    co_await Delay(static_cast<float>(Math::RoundToInt((_minLoadingDuration - shown) * 1000)) / 1000, token);
  }
  while (Graphics::Current().IsPreparing()) co_await NextFrame(token);

  co_await Tweens::Fade(*_canvasGroup, 0, _hideTime).Completion(token);
  // The scroll loops without end, so nothing else would stop it once the canvas is off.
  Tween::KillAll(*_tiledImage);
  _canvas->SetEnabled(false);
}

void LoadingScreen::ChooseTip(bool showGameLogo) {
  // With neither logo nor config this stays empty: the text is cleared and the image is turned
  // off.
  LoadingTip tip;
  if (showGameLogo) {
    tip.TipSprite = _logo;
  } else if (_config) {
    tip = Common::UtilitiesExtensions::IListExtensions::TakeRandom(_config->LoadingTips);
  }
  _tipText->SetText(tip.TipMsg);
  _tipImage->SetSprite(tip.TipSprite);
  _tipImage->SetEnabled(tip.TipSprite != nullptr);
}

void LoadingScreen::StartScrolling() {
  // One pass runs from minus half to plus half the sprite's width, one whole width in all: a
  // sprite 200 wide moves from -100 to 100.
  const float halfTile = _tiledImage->GetComponent<Image>()->GetSprite()->Size().x / 2;
  Tween::KillAll(*_tiledImage);
  _tiledImage->SetAnchoredPosition({-halfTile, 0});
  Tweens::MoveAnchored(*_tiledImage, {halfTile, 0}, _animationDuration).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace Feature::Loading
