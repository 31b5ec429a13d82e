#pragma once

#include <iosfwd>

#include "battle/flow/BattleKinds.h"

namespace Testing {

class Playtest;

/// What the bot does with what it wins.
enum class Winnings { Spent, Hoarded };

/// Plays from wherever the game is, by touch and as a sensible player would, until that many missions of the campaign
/// or floors of the tower are complete, and ends in the main menu. Writes a line for each battle. Throws `CommandError`
/// when it is stuck on a screen, or keeps losing.
void Play(Playtest& game, Feature::Gameplay::Configs::GameMode mode, int count, std::ostream& table,
          Winnings winnings = Winnings::Spent);

}  // namespace Testing
