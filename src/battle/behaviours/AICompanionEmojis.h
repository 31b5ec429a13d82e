#pragma once

#include "battle/character/KillListener.h"
#include "battle/presentation/EmojiView.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

/// Now and then lets the companion show what it thinks of a kill.
class AICompanionEmojis final : public KillListener {
 public:
  void Init(Character& character);
  /// Orders the bubble's pictures, as it will show in a canvas that `canvasToScreen` takes to the screen.
  void PreparePictures(const Engine::Matrix& canvasToScreen, float magnification) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) override;
  void MaybeShow(EmojiType emoji);

  Engine::Template<EmojiView> _emojiViewPrefab;
  float _emojiProbability = 0;

  Engine::Ref<EmojiView> _emojiView;
};

}  // namespace Feature::Gameplay
