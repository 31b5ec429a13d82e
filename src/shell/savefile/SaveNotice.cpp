#include "shell/savefile/SaveNotice.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::SaveFile {

using namespace Engine;

namespace {

constexpr float kPoppedFrom = 0.6f;
/// The most that the pop overshoots by.
constexpr float kPoppedMost = 1.1f;
/// Of an image's alpha, and what it inherits.
constexpr float kOpaque = 0.99f;

/// What of the screen an element draws on, or nothing: a text its letters, an image its rectangle.
std::optional<Rect> DrawnArea(const UIElement& element, const CanvasState& state, const Canvas& canvas) {
  const auto* text = dynamic_cast<const Text*>(&element);
  const auto* image = dynamic_cast<const Image*>(&element);
  if ((!text && !image) || state.tint.a <= 0) return std::nullopt;
  if (text ? text->Alpha() <= 0 || text->GetText().empty() : image->Alpha() <= 0) return std::nullopt;
  Rect area =
      canvas.OnScreen(text ? text->GetLayout().Bounds() : element.GetRectTransform().GetRect(), element.GetTransform());
  for (const ClipChain* clip = state.clips; clip; clip = clip->outer) {
    area = area.Intersection(canvas.OnScreen(clip->rect->GetRect(), *clip->rect));
  }
  return area;
}

/// Within half a pixel, as an image that fills the screen reaches exactly its edge.
bool Encloses(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.5f;
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack && outer.Max().x >= inner.Max().x - kSlack &&
         outer.Max().y >= inner.Max().y - kSlack;
}

/// The canvas that draws the whole screen, which the notice sits on.
const Canvas& RootCanvasOf(const Component& component) {
  return component.GetComponentInParent<Canvas>()->RootCanvas();
}

}  // namespace

void SaveNotice::Describe(Fields& fields) {
  fields("_group", _group).Required();
  fields("_headline", _headline).Required();
  fields("_detail", _detail).Required();
  fields("_badge", _badge).Required();
  fields("_failedIcon", _failedIcon).Required();
  fields("_resumedIcon", _resumedIcon).Required();
  fields("_sign", _sign).Required();
  fields("_places", _places);
  fields("_failedHeadline", _failedHeadline);
  fields("_failedDetail", _failedDetail);
  fields("_heldDetail", _heldDetail);
  fields("_setAsideHeadline", _setAsideHeadline);
  fields("_setAsideDetail", _setAsideDetail);
  fields("_partlyReadHeadline", _partlyReadHeadline);
  fields("_partlyReadDetail", _partlyReadDetail);
  fields("_resumedHeadline", _resumedHeadline);
  fields("_resumedDetail", _resumedDetail);
  fields("_failedColor", _failedColor);
  fields("_resumedColor", _resumedColor);
  fields("_showSeconds", _showSeconds);
  fields("_popSeconds", _popSeconds);
  fields.Check(_showSeconds > _popSeconds * 2, "_showSeconds must leave time to pop in and out");
  fields.Check(!_places.empty(), "_places must name at least one place for the notice");
}

void SaveNotice::Init(SaveFileService& saveFile) {
  _saveFile = &saveFile;
  saveFile.OnSaveFailed.Subscribe(this, &SaveNotice::OnSaveFailed);
  saveFile.OnSaveResumed.Subscribe(this, &SaveNotice::OnSaveResumed);
  saveFile.OnSaveSetAside.Subscribe(this, &SaveNotice::OnSaveSetAside);
  for (CanvasGroup* group : {_group.Get(), _sign.Get()}) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  }
}

void SaveNotice::SetInBattle(bool isInBattle) {
  _isInBattle = isInBattle;
  UpdateSign();
}

void SaveNotice::OnSaveFailed(const std::string& reason, bool willRetry) {
  std::string_view sentence = reason;
  if (sentence.ends_with('.')) sentence.remove_suffix(1);  // The detail ends it.
  Show(_failedHeadline, Format(willRetry ? _failedDetail : _heldDetail, sentence), _failedColor, true);
}

void SaveNotice::OnSaveSetAside(const std::string& keptAs, bool isPartlyRead) {
  if (isPartlyRead) return Show(_partlyReadHeadline, Format(_partlyReadDetail, keptAs), _failedColor, true);
  Show(_setAsideHeadline, Format(_setAsideDetail, keptAs), _failedColor, true);
}

void SaveNotice::OnSaveResumed() { Show(_resumedHeadline, _resumedDetail, _resumedColor, false); }

void SaveNotice::UpdateSign() {
  // Out of the way of the notice, which says the same at more length, and of whatever the screen shows in its corner,
  // as a tutorial's message on a wide screen. It is small enough to be read over the glow of a screen's title.
  const bool isShown = _saveFile && _saveFile->IsFailing() && !_isInBattle && !_place && IsClear(SignArea(), true);
  if (isShown == _isSignShown) return;
  _isSignShown = isShown;
  Tween::KillAll(*_sign);
  Tween::Sequence(*_sign).Append(Tweens::Fade(*_sign, isShown ? 1 : 0, _popSeconds)).UseRealTime();
}

Ref<RectTransform> SaveNotice::ClearPlace() const {
  for (const Ref<RectTransform>& place : _places) {
    if (IsClear(PoppedArea(*place), false)) return place;
  }
  return {};
}

Rect SaveNotice::PoppedArea(const RectTransform& place) const {
  const Rect unpopped = RootCanvasOf(*this).OnScreen(place.GetRect(), place);
  return Rect::FromCenter(unpopped.Center(), unpopped.Size() * kPoppedMost);
}

// The sign only fades, but its mark stands out of its capsule.
Rect SaveNotice::SignArea() const {
  std::optional<Rect> area;
  for (const Ref<Image>& image : _sign->GetSceneObject().GetComponentsInChildren<Image>()) {
    const Rect drawn = RootCanvasOf(*this).OnScreen(image->GetRectTransform().GetRect(), image->GetTransform());
    area = area ? area->Union(drawn) : drawn;
  }
  return area.value_or(RootCanvasOf(*this).OnScreen(RectTransform::Of(*_sign).GetRect(), _sign->GetTransform()));
}

// Walks what the canvas draws from the back to the front. An image that takes in the whole area, as a background or a
// panel, is no harm, and one that is opaque hides everything before it; a popup's dimming hides nothing, so that the
// screen under a popup stays in sight. Anything else that reaches into the area is in the way, but for a light or a
// shade, an image of a see-through colour, where it may be seen through; a panel that fades in is in the way all along.
bool SaveNotice::IsClear(const Rect& area, bool isSeenThroughLights) const {
  const Canvas& canvas = RootCanvasOf(*this);
  bool isInTheWay = false;
  canvas.ForEachElement([&](UIElement& element, const CanvasState& state) {
    if (element.GetSceneObject().IsWithin(GetSceneObject())) return;
    const std::optional<Rect> drawn = DrawnArea(element, state, canvas);
    if (!drawn || !drawn->Overlaps(area)) return;
    const auto* image = dynamic_cast<const Image*>(&element);
    if (image && Encloses(*drawn, area)) {
      if (state.tint.a * image->Alpha() >= kOpaque) isInTheWay = false;
    } else if (!image || !isSeenThroughLights || image->Alpha() >= kOpaque) {
      isInTheWay = true;
    }
  });
  return !isInTheWay;
}

void SaveNotice::PopIn(RectTransform& place) {
  _place = place;
  _isDue = false;
  _noticeGoesAt = Clock::RealTime() + _showSeconds - _popSeconds;
  SceneObject& notice = _group->GetSceneObject();
  notice.SetParent(place.GetSceneObject(), Keep::LocalPose);
  Transform& transform = _group->GetTransform();
  Tween::KillAll(*_group);
  Tween::KillAll(transform);
  transform.SetLocalScale(Vector2::One() * kPoppedFrom);
  Tweens::Scale(transform, Vector2::One(), _popSeconds).SetEase(Ease::OutBack).UseRealTime();
  Tween::Sequence(*_group).Append(Tweens::Fade(*_group, 1, _popSeconds)).UseRealTime();
}

void SaveNotice::PopOut(float seconds) {
  _place = {};
  Tween::KillAll(*_group);
  if (seconds <= 0) return _group->SetAlpha(0);
  Tween::Sequence(*_group).Append(Tweens::Fade(*_group, 0, seconds)).UseRealTime();
}

void SaveNotice::OnLateFrame() {
  PreparePictures();
  if (_place && Clock::RealTime() >= _noticeGoesAt) {
    PopOut(_popSeconds);
  } else if (_place && !IsClear(PoppedArea(*_place), false)) {
    // Something has come up under it, as a popup: it goes at once, and comes back whole where there is room.
    PopOut(0);
    _isDue = true;
  }
  if (_isDue) {
    if (const Ref<RectTransform> place = ClearPlace()) PopIn(*place);
  }
  UpdateSign();
}

// It may pop up in the middle of a fight, where nothing should have to be drawn for the first time.
void SaveNotice::PreparePictures() {
  if (std::exchange(_arePicturesPrepared, true)) return;
  const ScaleInCode popIn{.object = &_group->GetSceneObject(), .from = kPoppedFrom, .to = 1, .ease = Ease::OutBack};
  PrepareInterfacePicturesAhead(GetSceneObject(), {&popIn, 1});
}

void SaveNotice::Show(const std::string& headline, const std::string& detail, Color badge, bool isBadNews) {
  _headline->SetText(headline);
  _detail->SetText(detail);
  _badge->SetColor(badge);
  _failedIcon->GetSceneObject().SetActive(isBadNews);
  _resumedIcon->GetSceneObject().SetActive(!isBadNews);
  // Newer news is read whole, from wherever there is room now.
  if (_place) PopOut(0);
  _isDue = true;
}

}  // namespace Feature::SaveFile
