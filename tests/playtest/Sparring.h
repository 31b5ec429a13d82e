#pragma once

#include <functional>
#include <string_view>

#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "playtest/Playtest.h"

namespace Testing {

/// A real battle whose capsules stay shut, so that a test or a benchmark can put its own fighters into it. The
/// companion has every basic skill, and the arena no loose boxes.
class Sparring {
 public:
  using Payload = Feature::Gameplay::Configs::GameplayStatePayload;
  using Description = Feature::Gameplay::Configs::CharacterDescription;
  using Fighter = Engine::Ref<Feature::Gameplay::Character>;
  using Team = Feature::Gameplay::Configs::TeamId;

  Sparring(Playtest& game, std::string_view mission, const std::function<void(Payload&)>& adjust = {});

  Feature::Gameplay::GameplayContext& Context() const { return *_context; }
  Fighter Player() const { return _context->GetCharactersPool()->MainCharacter(); }
  Fighter Companion() const { return _context->GetCharactersPool()->AICompanion(); }

  /// The mission's enemy with that skin.
  Description Enemy(std::string_view skin) const;
  Fighter Spawn(const Description& robot, Engine::Vector2 position, Team team = Team::Enemies) const;

 private:
  Engine::Ref<Feature::Gameplay::GameplayContext> _context;
};

}  // namespace Testing
