#include <sstream>

#include "gmock/gmock.h"

#include "playtest/Play.h"
#include "playtest/Playtest.h"

namespace Testing {
namespace {

using Feature::Gameplay::Configs::GameMode;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Balance, ASensiblePlayerFinishesBothModes) {
  Playtest game;
  std::ostringstream table;
  Play(game, GameMode::Mission, 15, table);
  Play(game, GameMode::RadiationZone, 10, table);
  EXPECT_THAT(table.str(), testing::ContainsRegex("^tutorial +won[^\n]*\ncampaign 1-1 +won"));
  game.Close();
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(Balance, APlayerWhoNeverSpendsIsStopped) {
  Playtest game;
  std::ostringstream table;
  const auto play = [&] { Play(game, GameMode::Mission, 15, table, Winnings::Hoarded); };
  EXPECT_THAT(play, ThrowsMessage<CommandError>(HasSubstr("cannot be won"))) << table.str();
}

}  // namespace
}  // namespace Testing
