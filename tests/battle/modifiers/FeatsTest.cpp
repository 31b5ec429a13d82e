/*
 * Stages kills by chosen fighters at chosen moments and collects the praise that appears on the
 * screen. Timing is the heart of it: the gaps between kills decide which feat is earned, so waits
 * must not be changed without checking them against those windows. The fixture starts the battle
 * itself, with three dummies already too old to count as quick disposals.
 */
#include "../BattleTest.h"
#include "battle/camera/GameplayCamera.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace Feature::Gameplay;
using namespace Testing;

namespace {

class Feats : public BattleTest {
 protected:
  Feats() {
    Start();
    for (int i = 0; i < 3; ++i) enemies.emplace_back(SpawnDummy(Human().Position() + Vector2{3.0f + i, 0}));
    Wait(2);  // Too old for a quick disposal.
  }

  /// The titles that come up in the next seconds, in order.
  std::vector<std::string> TitlesShown() {
    std::vector<std::string> titles;
    // The condition never becomes true, so the wait always lasts its full 5 seconds and serves as
    // a look at the screen over and over. A title that stays up is noted once, and so would be the
    // same title shown twice in a row.
    WaitUntil(
        [&] {
          for (const char* title : {"DOUBLE KILL", "MULTI KILL", "VENGEANCE", "QUICK DISPOSAL", "MELEE SLAUGHTER"}) {
            if (Shows(title) && (titles.empty() || titles.back() != title)) titles.emplace_back(title);
          }
          return false;
        },
        5);
    return titles;
  }

  std::vector<Ref<Character>> enemies;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Feats, ADoubleKillSlowsAndZoomsTheGameForAMomentOfRealTime) {
  const Camera& camera = *context->MainCamera()->GetCamera();
  const float usualSize = camera.OrthographicSize();
  Kill(*enemies[0], Human());
  Wait(1);
  // One second after the first kill, well inside the window of 1.5.
  Kill(*enemies[1], Human());
  Wait(0.5);
  EXPECT_LT(Clock::TimeScale(), 1);
  EXPECT_LT(camera.OrthographicSize(), usualSize);
  Wait(0.4);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Clock::PhysicsStep(), Clock::kDefaultPhysicsStep);
  EXPECT_THAT(TitlesShown(), ElementsAre("DOUBLE KILL"));
  EXPECT_EQ(camera.OrthographicSize(), usualSize);
}

TEST_F(Feats, SlowKillsAndOtherPeoplesKillsEarnNothing) {
  Kill(*enemies[0], Human());
  Kill(*enemies[1], Robot());
  // The human's two kills are now 1.6 seconds apart, just too far, and the robot's kill between
  // them must not bridge the gap.
  Wait(1.6);
  Kill(*enemies[2], Human());
  EXPECT_THAT(TitlesShown(), IsEmpty());
}

TEST_F(Feats, ADoubleKillMustBeatItsWindowWhileAMultiKillMayTakeAllOfIt) {
  // Frames of these lengths move the wall clock on exactly.
  Kill(*enemies[0], Human());
  // A gap of exactly 1.5 is too long for a double kill, but three kills in exactly 3 seconds still
  // make a multi kill.
  RunFrame(1.5);
  Kill(*enemies[1], Human());
  RunFrame(1.5);
  Kill(*enemies[2], Human());
  EXPECT_THAT(TitlesShown(), ElementsAre("MULTI KILL"));
}

TEST_F(Feats, AMultiKillReplacesTheWaitingDoubleKillAndQueuesBehindAPopup) {
  // All three fall without a frame in between, so the second kill's double is still waiting when
  // the third one outdoes it.
  for (const auto& enemy : enemies) Kill(*enemy, Human(), DamageType::Blade);
  EXPECT_THAT(TitlesShown(), ElementsAre("MELEE SLAUGHTER", "MULTI KILL"));
}

TEST_F(Feats, AQuickDisposalIsPraisedOnce) {
  Kill(SpawnDummy(), Human());
  EXPECT_THAT(TitlesShown(), ElementsAre("QUICK DISPOSAL"));
  // Collecting the titles took 5 seconds, so this kill cannot form a double with the one before.
  Kill(SpawnDummy(), Human());
  EXPECT_THAT(TitlesShown(), IsEmpty());
}

TEST_F(Feats, VengeanceIsTheRobotKillingTheHumansKiller) {
  Kill(Human(), enemies[0]);
  // The robot kills an enemy who did not kill the human, which must earn nothing.
  Kill(*enemies[1], Robot());
  EXPECT_THAT(TitlesShown(), IsEmpty());
  Kill(*enemies[0], Robot());
  EXPECT_THAT(TitlesShown(), ElementsAre("VENGEANCE"));
}

}  // namespace
