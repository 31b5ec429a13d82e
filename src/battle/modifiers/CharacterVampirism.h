#pragma once

#include "battle/character/KillListener.h"

namespace Feature::Gameplay {

/// Heals its fighter on each of that fighter's kills.
class CharacterVampirism final : public KillListener {
 public:
  void Init(Character& character, float value);

 private:
  void OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) override;

  float _healthToRestore = 0;
};

}  // namespace Feature::Gameplay
