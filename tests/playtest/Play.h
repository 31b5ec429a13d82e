#pragma once

#include <iosfwd>

#include "battle/flow/BattleKinds.h"

namespace Testing {

class Playtest;

/// How the bot falls short of a sensible player.
enum class Vice { None, NeverSpends, StandsStill };

/// Plays from wherever the game is, by touch and as a sensible player would, until that many missions of the campaign
/// or floors of the tower are complete, and ends in the main menu. Writes a line for each battle. Throws `CommandError`
/// when it is stuck on a screen, or keeps losing.
void Play(Playtest& game, Feature::Gameplay::Configs::GameMode mode, int count, std::ostream& table, Vice vice = Vice::None);

}  // namespace Testing
