/*
 * Shows a message bubble, types its text out and closes it again, all through tweens bound to the
 * panel. Two flags carry the state: _isHidden lets a new message in, and _canHide lets an unforced
 * Hide through. During the closing animation both are false, so a new message is ignored until the
 * panel is fully hidden.
 */
#include "campaign/tutorial/MessagePanel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Feature::Tutorial {

using namespace Engine;

namespace {

constexpr AnimatorParameter kAppear = "Appear";
constexpr AnimatorParameter kClose = "Close";
constexpr float kTextDelay = 0.1f;

/// The text's length in bytes with none, one, two and so on of its characters. No cut falls inside a tag.
std::vector<std::size_t> PrefixLengths(const std::string& text, const TextStyle& style) {
  TextLayout layout;
  layout.Build(text, style, {});
  std::vector<std::size_t> lengths;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) lengths.push_back(glyph.offset);
  // The whole text comes last, so there is one entry more than glyphs: "Hi" gives 0, 1 and 2. An
  // empty text gives the single entry 0.
  lengths.push_back(text.size());
  return lengths;
}

}  // namespace

void MessagePanel::ShowMessage(std::shared_ptr<Sprite> sprite, std::string text) {
  if (!_isHidden) return;
  Tween::KillAll(*this);  // The last message may have been dismissed before its text was out.
  _canHide = false;
  _isHidden = false;
  _visuals->SetActive(true);
  _image->SetSprite(std::move(sprite));
  _text->SetText("");
  _animator->SetBool(kAppear, true);
  // The minimum duration counts from the start of the typing, not from its end. With the defaults,
  // typing starts at 0.1 s, and both it and the wait are over at about 1.1 s.
  Tween::Sequence(*this)
      .AppendInterval(kTextDelay)
      .AppendCallback([this, text = std::move(text)] { RevealText(text); })
      .AppendInterval(_minMessageDuration)
      .AppendCallback([this] {
        _animator->SetBool(kAppear, false);
        _canHide = true;
      });
}

void MessagePanel::RevealText(const std::string& text) {
  _feedbacks->Play();
  const std::vector<std::size_t> lengths = PrefixLengths(text, _text->Style());
  // Holds its own copies, because the tween goes on calling it after RevealText has returned.
  const auto show = [this, text, lengths](int count) { _text->SetText(text.substr(0, lengths[count])); };
  Tweens::FromTo(*this, 0, static_cast<int>(lengths.size()) - 1, _textAnimationDuration, show).SetEase(Ease::Linear);
}

void MessagePanel::Hide(bool force) {
  if (!_canHide) {
    if (!force) return;
    // Stops the pending sequence, which would otherwise set _canHide again during or after the
    // closing. That sequence would also have reset the appear flag, so this is done here by hand.
    Tween::KillAll(*this);
    _animator->SetBool(kAppear, false);
  }
  _canHide = false;
  _animator->SetBool(kClose, true);
  Tween::Sequence(*this).AppendInterval(_hideAnimationDuration).AppendCallback([this] {
    _animator->SetBool(kClose, false);
    _visuals->SetActive(false);
    _isHidden = true;
  });
}

void MessagePanel::Describe(Fields& fields) {
  fields("_animator", _animator).OrFromSameObject().Required();
  fields("_image", _image).Required();
  fields("_text", _text).Required();
  fields("_visuals", _visuals).Required();
  fields("_feedbacks", _feedbacks).OrFromSameObject().Required();
  fields("_textAnimationDuration", _textAnimationDuration);
  fields("_minMessageDuration", _minMessageDuration);
  fields("_hideAnimationDuration", _hideAnimationDuration);
}

}  // namespace Feature::Tutorial
