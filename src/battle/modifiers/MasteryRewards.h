#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"

namespace Feature::Gameplay {

/// Recognises and praises skilful kills.
class MasteryRewards final : public Engine::Object {
 public:
  void OnCharacterKilled(Character& target, Engine::Ref<Character> killer, bool melee);
  /// The fighter that last killed the main character.
  const Engine::Ref<Character>& VengeanceTarget() const { return _vengeanceTarget; }

 private:
  Engine::Ref<Character> _vengeanceTarget;
};

}  // namespace Feature::Gameplay
