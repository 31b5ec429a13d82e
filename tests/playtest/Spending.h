#pragma once

#include "playtest/Playtest.h"

namespace Testing {

// The bot as a player who spends what the battles bring, by touch. A missing button throws `CommandError`.

/// From the main menu back to the main menu: fuses gear, wears the best of each type, and upgrades the lowest levels
/// for as long as it can pay.
void SpendInWorkshop(Playtest& game);
/// On a screen with a fuse button: opens its popup, fuses until no row is left, and closes it.
void FuseEverything(Playtest& game);
/// Taps the button, and waits for whatever it opens or closes.
void Press(Playtest& game, std::string_view label);

}  // namespace Testing
