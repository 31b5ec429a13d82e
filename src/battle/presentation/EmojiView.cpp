/*
 * Swaps the bubble's picture and replays its appearing animation, with a sound a little later.
 * Each showing is a coroutine that carries its own number, and `_latestShowing` holds the newest.
 * After each wait a showing compares the two and stops if it has been overtaken, so quick calls do
 * not trigger stale animations or sounds.
 */
#include "battle/presentation/EmojiView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr AnimatorParameter kEmojiDefault = "emoji_default";
constexpr AnimatorParameter kEmojiAppear = "emoji_appear";
constexpr float kResetSeconds = 0.1f;
constexpr float kSecondsBeforeSound = 1;
}  // namespace

void EmojiView::Describe(Fields& fields) {
  fields("_image", _image).Required();
  fields("_animator", _animator).OrFromSameObject().Required();
  fields("_sound", _sound);
  fields("_emojiAngrySprite", _emojiAngrySprite);
  fields("_emojiWaveSprite", _emojiWaveSprite);
  fields("_emojiDeadSprite", _emojiDeadSprite);
  fields("_emojiHappySprite", _emojiHappySprite);
  fields("_emojiThumbsUpSprite", _emojiThumbsUpSprite);
}

void EmojiView::PreparePictures(const Matrix& worldToScreen, float magnification) {
  if (!_image) return;
  // A shared copy keeps the current picture alive while the others take its place.
  const std::shared_ptr<Sprite> shown = _image->GetSprite();
  for (const auto* emoji :
       {&_emojiAngrySprite, &_emojiWaveSprite, &_emojiDeadSprite, &_emojiHappySprite, &_emojiThumbsUpSprite}) {
    if (!*emoji) continue;
    // The emoji has to be in the image while the bubble is prepared, since the whole object is
    // measured as it stands.
    _image->SetSprite(*emoji);
    PreparePicturesAhead(GetSceneObject(), worldToScreen, 1, magnification);
  }
  // Puts the bubble back as it was, which matters when it belongs to a template.
  _image->SetSprite(shown);
}

// If a second call comes after 0.05 seconds, showing 1 wakes at 0.1, finds the latest is 2 and
// stops before its trigger.
void EmojiView::ShowEmoji(EmojiType emojiType) { Pop(++_latestShowing, emojiType).Forget(); }

const std::shared_ptr<Sprite>& EmojiView::SpriteOf(EmojiType emojiType) const {
  switch (emojiType) {
    case EmojiType::Angry:
      return _emojiAngrySprite;
    case EmojiType::Wave:
      return _emojiWaveSprite;
    case EmojiType::Dead:
      return _emojiDeadSprite;
    case EmojiType::Happy:
      return _emojiHappySprite;
    case EmojiType::ThumbsUp:
      return _emojiThumbsUpSprite;
  }
  // Thrown before the image changes, but after the count has gone up, so an unknown type still
  // cancels the showing before it.
  throw ArgumentOutOfRangeError("emojiType");
}

Task<> EmojiView::Pop(int showing, EmojiType emojiType) {
  _image->SetSprite(SpriteOf(emojiType));
  _animator->SetBool(kEmojiDefault, true);
  // Gives the animator time to reach its default state, so that the trigger can start the
  // appearance afresh.
  co_await Delay(kResetSeconds);
  if (showing != _latestShowing) co_return;

  _animator->SetBool(kEmojiDefault, false);
  _animator->SetTrigger(kEmojiAppear);
  co_await Delay(kSecondsBeforeSound);
  // About 1.1 seconds after the call, counting both waits. The sound is optional.
  if (showing == _latestShowing && _sound) _sound->Play();
}

}  // namespace Feature::Gameplay
