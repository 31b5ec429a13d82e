#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
struct Matrix;
}  // namespace Engine

namespace Feature::Gameplay {

enum class EmojiType { Angry, Wave, Dead, Happy, ThumbsUp };

/// The bubble over the companion's head.
class EmojiView final : public Engine::Component {
 public:
  /// Takes the place of any emoji that is showing.
  void ShowEmoji(EmojiType emojiType);
  /// Orders the pictures of the bubble with each emoji in it, as `worldToScreen` would show the bubble's object.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification);

  void Describe(Engine::Fields& fields) override;

 private:
  const std::shared_ptr<Engine::Sprite>& SpriteOf(EmojiType emojiType) const;
  /// Gives up as soon as a later showing has begun. An unknown type fails the showing, not the caller.
  Engine::Task<> Pop(int showing, EmojiType emojiType);

  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::FeedbackPlayer> _sound;
  std::shared_ptr<Engine::Sprite> _emojiAngrySprite;
  std::shared_ptr<Engine::Sprite> _emojiWaveSprite;
  std::shared_ptr<Engine::Sprite> _emojiDeadSprite;
  std::shared_ptr<Engine::Sprite> _emojiHappySprite;
  std::shared_ptr<Engine::Sprite> _emojiThumbsUpSprite;

  int _latestShowing = 0;
};

}  // namespace Feature::Gameplay
