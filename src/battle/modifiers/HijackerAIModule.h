#pragma once

#include "battle/modifiers/AIModule.h"

namespace Feature::Gameplay {

/// Turns one of the mission's capsules to the player's side.
class HijackerAIModule final : public AIModule {
 public:
  void Init(Character& character, int level) override;

 private:
  void OnStart() override;

  Engine::Ref<Character> _character;
};

}  // namespace Feature::Gameplay
