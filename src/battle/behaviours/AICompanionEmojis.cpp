/*
 * Gives a companion a bubble on its character's canvas and, when a kill is reported, rolls a
 * chance to show a picture in it. `Init` has to come first: it starts the listening and makes the
 * view that `MaybeShow` uses.
 */
#include "battle/behaviours/AICompanionEmojis.h"

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

namespace Feature::Gameplay {

using namespace Engine;

void AICompanionEmojis::Describe(Fields& fields) {
  fields("_emojiViewPrefab", _emojiViewPrefab).Required();
  fields("_emojiProbability", _emojiProbability);
}

void AICompanionEmojis::PreparePictures(const Matrix& canvasToScreen, float magnification) const {
  if (const Ref<EmojiView> bubble = _emojiViewPrefab.Get()) bubble->PreparePictures(canvasToScreen, magnification);
}

void AICompanionEmojis::Init(Character& character) {
  ListenFor(character);
  _emojiView = Instantiate(_emojiViewPrefab, character.CharacterCanvas());
}

void AICompanionEmojis::OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) {
  // Its own death is tested before the guard below, so `Dead` can show even for a kill that has no
  // attacker.
  if (kill.Target == _character) return MaybeShow(EmojiType::Dead);
  if (!kill.Attacker || kill.Target->GetTeamId() != Configs::TeamId::Enemies || _character->IsDead()) return;

  if (kill.Attacker == _character) {
    MaybeShow(EmojiType::Happy);
  } else if (kill.Attacker->GetCharacterType() == Configs::CharacterType::Player) {
    MaybeShow(EmojiType::ThumbsUp);
  }
}

void AICompanionEmojis::MaybeShow(EmojiType emoji) {
  if (Random::Value() < _emojiProbability) _emojiView->ShowEmoji(emoji);
}

}  // namespace Feature::Gameplay
