#include "shell/savefile/SaveNotice.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::SaveFile {

using namespace Engine;

namespace {

constexpr float kPoppedFrom = 0.6f;

}  // namespace

void SaveNotice::Describe(Fields& fields) {
  fields("_group", _group).Required();
  fields("_headline", _headline).Required();
  fields("_detail", _detail).Required();
  fields("_badge", _badge).Required();
  fields("_failedIcon", _failedIcon).Required();
  fields("_resumedIcon", _resumedIcon).Required();
  fields("_sign", _sign).Required();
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
  // Out of the way of the notice, which says the same at more length.
  const float delay = std::max(0.0f, _noticeGoesAt - Clock::RealTime());
  const bool isShown = _saveFile && _saveFile->IsFailing() && !_isInBattle;
  Tween::KillAll(*_sign);
  Tween::Sequence(*_sign)
      .AppendInterval(delay)
      .Append(Tweens::Fade(*_sign, isShown ? 1 : 0, _popSeconds))
      .UseRealTime();
}

// It may pop up in the middle of a fight, where nothing should have to be drawn for the first time.
void SaveNotice::OnLateFrame() {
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

  _noticeGoesAt = Clock::RealTime() + _showSeconds - _popSeconds;
  _sign->SetAlpha(0);
  UpdateSign();
  Transform& transform = _group->GetTransform();
  Tween::KillAll(*_group);
  Tween::KillAll(transform);
  transform.SetLocalScale(Vector2::One() * kPoppedFrom);
  Tweens::Scale(transform, Vector2::One(), _popSeconds).SetEase(Ease::OutBack).UseRealTime();
  Tween::Sequence(*_group)
      .Append(Tweens::Fade(*_group, 1, _popSeconds))
      .AppendInterval(_showSeconds - 2 * _popSeconds)
      .Append(Tweens::Fade(*_group, 0, _popSeconds))
      .UseRealTime();
}

}  // namespace Feature::SaveFile
