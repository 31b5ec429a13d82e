/*
 * Holds the difficulty of the battles between bounds by letting Play fight whole runs and reading
 * the report that it writes. BattlesIn parses that report back into tries and seconds for the run
 * that must succeed. The other two tests give Play a handicap and expect it to throw a
 * CommandError that tells why the run stopped.
 */
#include <regex>
#include <sstream>

#include "gmock/gmock.h"

#include "playtest/Play.h"
#include "playtest/Playtest.h"

namespace Testing {
namespace {

using Feature::Gameplay::Configs::GameMode;
using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Battle {
  std::string name;
  int attempt = 0;
  int seconds = 0;
};

/// The lines that `Play` writes.
std::vector<Battle> BattlesIn(const std::string& table) {
  // A name is one or two words, and the result is not captured, so lost tries are returned as
  // well. `campaign 1-1  won  try 2  45 s` gives the name `campaign 1-1`, 2 and 45; a line of
  // another shape is skipped.
  static const std::regex line(R"((\S+(?: \S+)?) +(?:won|lost) +try +(\d+) +(\d+) s)");
  std::vector<Battle> battles;
  for (auto match = std::sregex_iterator(table.begin(), table.end(), line); match != std::sregex_iterator(); ++match) {
    battles.push_back({(*match)[1], std::stoi((*match)[2]), std::stoi((*match)[3])});
  }
  return battles;
}

TEST(Balance, ASensiblePlayerFinishesBothModes) {
  Playtest game;
  std::ostringstream table;
  Play(game, GameMode::Mission, 15, table);
  Play(game, GameMode::RadiationZone, 10, table);
  EXPECT_THAT(table.str(), testing::ContainsRegex("^tutorial +won[^\n]*\ncampaign 1-1 +won"));
  for (const Battle& battle : BattlesIn(table.str())) {
    EXPECT_LE(battle.attempt, 5) << battle.name << "\n" << table.str();
    // The tutorial is held to the number of tries but not to the length.
    if (battle.name == "tutorial") continue;
    EXPECT_THAT(battle.seconds, testing::AllOf(testing::Ge(30), testing::Le(120))) << battle.name << "\n"
                                                                                   << table.str();
  }
  game.Close();
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(Balance, APlayerWhoNeverSpendsIsStopped) {
  Playtest game;
  std::ostringstream table;
  // ThrowsMessage calls this itself, to catch what Play throws.
  const auto play = [&] { Play(game, GameMode::Mission, 15, table, {.winnings = Winnings::Hoarded}); };
  EXPECT_THAT(play, ThrowsMessage<CommandError>(HasSubstr("cannot be won"))) << table.str();
}

TEST(Balance, APlayerWhoStandsStillDoesNotClearTheFirstChapter) {
  Playtest game;
  std::ostringstream table;
  // As many tries as a moving player needs at most.
  const auto play = [&] { Play(game, GameMode::Mission, 5, table, {.stance = Stance::Standing, .patience = 5}); };
  // Whatever the stick cannot reach waits for it for ever.
  EXPECT_THAT(play, ThrowsMessage<CommandError>(AnyOf(HasSubstr("cannot be won"), HasSubstr("does not end"))))
      << table.str();
}

}  // namespace
}  // namespace Testing
