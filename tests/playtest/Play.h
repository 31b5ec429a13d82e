#pragma once

#include <iosfwd>

#include "battle/flow/BattleKinds.h"
#include "playtest/Fight.h"

namespace Testing {

class Playtest;

/// What the bot does with what it wins.
enum class Winnings { Spent, Hoarded };

/// How the bot plays.
struct Habits {
  Winnings winnings = Winnings::Spent;
  Stance stance = Stance::Moving;
  /// Defeats in a row after which it gives up.
  int patience = 20;
};

/// Plays from wherever the game is, by touch and as a sensible player would, until that many missions of the campaign
/// or floors of the tower are complete, and ends in the main menu. Writes a line for each battle: its name, its result,
/// which try at it that was, its length and the watched fighter's lowest health. Throws `CommandError` when it is stuck
/// on a screen, or keeps losing.
void Play(Playtest& game, Feature::Gameplay::Configs::GameMode mode, int count, std::ostream& table,
          Habits habits = {});

}  // namespace Testing
