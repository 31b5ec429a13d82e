#pragma once

#include <optional>

namespace Testing {

class Playtest;

/// Where the bot's fighter goes.
enum class Stance {
  /// Wherever it has a shot, away from danger, and to the crates.
  Moving,
  /// Nowhere: it never touches the stick, and only presses the ability buttons.
  Standing,
};

struct FightReport {
  bool isWon = false;
  /// Of game time, until one side had fallen.
  float seconds = 0;
  /// The lowest share of its health that the fighter whom the player watches was down to.
  float lowestHealth = 1;
};

/// Plays the running battle with the stick and the ability buttons, as a sensible player would, until its result is
/// delivered, or for `seconds` of game time when they are given, leaving the battle running. It reads the battle to
/// decide, and acts only by touches. Throws `CommandError` if the battle does not end.
FightReport Fight(Playtest& game, Stance stance = Stance::Moving, std::optional<float> seconds = std::nullopt);

}  // namespace Testing
