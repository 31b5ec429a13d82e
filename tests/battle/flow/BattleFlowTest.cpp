/*
 * Plays battles from entry to result and checks when they end, which result is delivered, how
 * kills are counted and what remains after leaving. A typical test changes the payload before
 * Start, empties the capsules, kills fighters and lets time run, while results gather in the
 * recorder that Results reads. Two further fixtures run battles on an edited copy of the content,
 * which has to exist before the battle's host is built.
 */
#include "../BattleTest.h"
#include "battle/arena/Bonus.h"
#include "battle/flow/SimulationStatsCollector.h"
#include "battle/hud/SlowMotionEffect.h"
#include "battle/modifiers/Crate.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/host/HostOptions.h"
#include "shell/bootstrap/FirstBattleTutorialCompletionHandler.h"
#include "shell/savefile/SaveFileService.h"
#include "support/ContentEdits.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Feature::Gameplay;
using namespace Testing;

namespace {

using enum SimulationResultType;

class BattleFlow : public BattleTest {
 protected:
  using BattleTest::BattleTest;

  // Deactivated capsules bring no more enemies, so the battle is won once those already spawned
  // are dead.
  void EmptyCapsules() const {
    for (const auto& capsule : Scene::Current().FindAll<Capsule>()) capsule->Deactivate();
  }

  std::vector<SimulationResultType> Results() const {
    std::vector<SimulationResultType> types;
    for (const SimulationResult& result : recorder->results) types.push_back(result.ResultType);
    return types;
  }
};

TEST(FirstRun, GoesThroughTheLogoIntoTheTutorialBattle) {
  Playtest game;
  const auto showsLogo = [] {
    return std::ranges::any_of(Scene::Current().FindAll<Transform>(),
                               [](const auto& it) { return it->Name().find("Logo") != std::string::npos; });
  };
  EXPECT_TRUE(game.WaitUntil(showsLogo, 1));
  game.Until("GameplayState");
  game.Wait(1);

  EXPECT_FALSE(showsLogo());
  const auto pool = Scene::Current().Find<CharactersPool>();
  EXPECT_EQ(pool->MainCharacter()->Context().GetGameMode(), Configs::GameMode::Tutorial);
  EXPECT_FALSE(pool->AICompanion());
  game.Close();
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

// The two mocked moves are the ones the handler is expected to choose between. The rest do nothing
// and are there to satisfy the interface.
struct MockNavigation final : Feature::Main::API::IRootStateHandler {
  MOCK_METHOD(void, MoveToMainMenu, (), (override));
  MOCK_METHOD(void, MoveToTutorialRobotAssembly, (), (override));
  void MoveToCoreGameplay(std::any) override {}
  void MoveToRewardsScreen(std::any) override {}
  void MoveToInventoryScreen() override {}
  void MoveToRobotBrainScreen() override {}
  void MoveToModeSelectionScreen() override {}
  void MoveToRadiationZoneModeScreen(std::any) override {}
  void MoveToDialogScreen(std::any) override {}
};

TEST_F(BattleFlow, EvenALostTutorialIsPassedAndLeadsToTheAssemblyUnlessThatIsDone) {
  auto& progress = Service<Feature::SaveFile::SaveFileService>().SaveData().GameProgress;
  MockNavigation navigation;
  Feature::Bootstrap::FirstBattleTutorialCompletionHandler handler(Context(), navigation);
  // The calls must come in this order, once each: the defeat leads to the assembly and, after its
  // flag is set, the victory leads to the main menu. The flag reaches the handler because progress
  // refers to the live save data.
  const testing::InSequence inOrder;
  EXPECT_CALL(navigation, MoveToTutorialRobotAssembly);
  EXPECT_CALL(navigation, MoveToMainMenu);

  handler.OnGameplayCompleted({Defeat, nullptr});
  EXPECT_TRUE(progress.FirstBattleTutorialPassed);
  progress.RobotAssemblyTutorialPassed = true;
  handler.OnGameplayCompleted({Victory, nullptr});
}

TEST_F(BattleFlow, VictoryIsDeliveredOnceAfterTheBannerHasStood) {
  Start();
  Character& enemy = SpawnDummy();
  EmptyCapsules();
  Wait(1);
  EXPECT_FALSE(Shows("VICTORY"));

  Kill(enemy);
  // The banner is up 3.9 seconds after the kill, but there is no result yet. The tap on Home a
  // second later must not add a ManualExit to the Victory.
  Wait(3.9);
  EXPECT_TRUE(Shows("VICTORY"));
  EXPECT_THAT(Results(), testing::IsEmpty());
  Wait(1);
  ASSERT_TRUE(Tap(*this, "Home"));
  Wait(10);
  EXPECT_THAT(Results(), testing::ElementsAre(Victory));
}

TEST_F(BattleFlow, DefeatTakesTheWholeSide) {
  // Without this the fallen human might be brought back, and the robot's death would not finish
  // the side.
  payload->CompanionBehaviourConfig.CanResurrect = false;
  Start();
  Kill(Human());
  Wait(1);
  const char* notice = "YOUR ROBOT FIGHTS ON\nDOUBLE REWARDS";
  EXPECT_TRUE(Shows(notice));
  EXPECT_FALSE(Shows("DEFEAT"));

  Kill(Robot());
  Wait(0.5);
  EXPECT_FALSE(Shows(notice));
  Wait(10);
  EXPECT_TRUE(Shows("DEFEAT"));
  EXPECT_THAT(Results(), testing::ElementsAre(Defeat));
}

TEST_F(BattleFlow, DyingWithTheLastEnemyIsAVictory) {
  Start();
  EmptyCapsules();
  Kill(Human());
  // With no enemy left and the whole side dead, both endings apply at once, and victory takes
  // precedence.
  Kill(Robot());
  Wait(10);
  EXPECT_FALSE(Shows("DEFEAT"));
  EXPECT_THAT(Results(), testing::ElementsAre(Victory));
}

TEST_F(BattleFlow, HomeEndsTheBattleAtOnceEvenUnderTheBannerAndNothingFollows) {
  Start();
  EmptyCapsules();
  // One second is less than a victory takes to be delivered, so Home still makes this a
  // ManualExit. The second tap and the long wait must add nothing to it.
  Wait(1);
  ASSERT_TRUE(Tap(*this, "Home"));
  EXPECT_THAT(Results(), testing::ElementsAre(ManualExit));
  ASSERT_TRUE(Tap(*this, "Home"));
  Wait(10);
  EXPECT_THAT(Results(), testing::ElementsAre(ManualExit));
}

TEST_F(BattleFlow, KillsAreCreditedAndCountDoubleOnceTheHumanHasFallen) {
  Start();
  const float worth = SpawnDummy().RewardMultiplier();
  Kill(SpawnDummy(), Human());
  Kill(SpawnDummy());
  Kill(Human());
  Kill(SpawnDummy(), Robot());

  const SimulationStats& stats = *context->StatsCollector()->GetSimulationStats();
  EXPECT_EQ(stats.EnemiesKilledByPlayer, 1);
  EXPECT_EQ(stats.EnemiesKilledByOther, 1);
  EXPECT_EQ(stats.EnemiesKilledByCompanion, 1);
  // The two kills made while the human lived count 1 each, with or without a known killer, and the
  // robot's later one counts 2: 1 + 1 + 2 = 4.
  EXPECT_FLOAT_EQ(stats.EnemiesRewardMultiplier, 4 * worth);
}

TEST_F(BattleFlow, LeavingAtAnyMomentLeavesNothingBehind) {
  const auto countObjects = [] { return Scene::Current().FindAll<Transform>(IncludeInactive::Yes).size(); };
  const auto heldAssets = [] {
    auto keys = AssetLibrary::Current().LoadedKeys();
    std::erase_if(keys, [](const std::string& key) { return key.starts_with("audio/music/"); });
    return keys;
  };
  Wait(3);  // The sounds of the start fade away.
  const auto objects = countObjects();
  const auto assets = heldAssets();
  const auto leaveAndCheck = [&] {
    LeaveBattle(*this);
    EXPECT_EQ(Clock::TimeScale(), 1);
    Wait(6);
    EXPECT_EQ(countObjects(), objects);
    EXPECT_EQ(heldAssets(), assets);
    EXPECT_THAT(Results(), testing::IsEmpty());
  };

  // Leaves 0 to 4 frames after the entry began, without waiting for it to finish.
  for (int framesOfLoading = 0; framesOfLoading < 5; ++framesOfLoading) {
    EnterBattle(*this, payload).Forget();
    RunFrames(framesOfLoading);
    leaveAndCheck();
  }
  for (const double seconds : {0.0, 0.1, 0.5, 3.0}) {
    Start();
    Kill(SpawnDummy(), Human());
    Kill(SpawnDummy(), Human());
    // Two kills by the human set off slow motion, so leaving also has to put the time scale back
    // to 1.
    EXPECT_TRUE(context->SlowMotion()->SlowMotionEnabled());
    // This makes a victory due, and leaving has to drop it: leaveAndCheck expects no result even 6
    // seconds later.
    EmptyCapsules();
    Wait(seconds);
    leaveAndCheck();
    EXPECT_FALSE(context);
  }
}

/// The shipped content, but for a battle setup that brings the player's side in 2 s after the start.
struct ContentWithSpawnDelay {
  ContentWithSpawnDelay() {
    std::filesystem::copy(HostOptions::ShippedContent(), folder.Path(), std::filesystem::copy_options::recursive);
    const char* config = "battle/setups/RegularBattleConfig.json";
    std::string text = folder.Read(config);
    const std::string noDelay = R"("PlayerSpawnDelay": 0,)";
    // The text has to match the config to the letter. If it is not there, find gives npos and
    // replace throws, so the test fails instead of running with no delay.
    text.replace(text.find(noDelay), noDelay.size(), R"("PlayerSpawnDelay": 2,)");
    folder.Write(config, text);
  }

  TempFolder folder;
};

// The content base comes first because bases are built in order of declaration: the folder is
// filled before BattleFlow gets its path, and it is destroyed only after BattleFlow is.
class DelayedSpawn : ContentWithSpawnDelay, public BattleFlow {
 protected:
  DelayedSpawn() : BattleFlow({.contentFolder = folder.Path()}) {}
};

TEST_F(DelayedSpawn, ThePlayersSideComesAfterTheDelayAndNoEndIsJudgedBeforeIt) {
  Start();
  const CharactersPool& pool = *context->GetCharactersPool();
  // 1.9 seconds is just short of the delay of 2, and 0.2 more is just past it. Until then, an
  // absent side must not be taken for a fallen one.
  Wait(1.9);
  EXPECT_FALSE(pool.MainCharacter());
  EXPECT_FALSE(Shows("DEFEAT"));

  Wait(0.2);
  ASSERT_TRUE(pool.MainCharacter());
  EXPECT_TRUE(pool.AICompanion());
  Wait(1);
  EXPECT_FALSE(Shows("DEFEAT"));
  EXPECT_THAT(Results(), testing::IsEmpty());
}

/// The shipped content, but for the HUD, effects, crates and pickups containers, whose component is below the root.
struct ContentWithContainersBelowTheRoot {
  ContentWithContainersBelowTheRoot() {
    std::filesystem::copy(HostOptions::ShippedContent(), folder.Path(), std::filesystem::copy_options::recursive);
    PutTheBattlesContainersBelowANewRoot(folder);
  }

  TempFolder folder;
};

// The order of the bases matters here as in DelayedSpawn.
class ContainersBelowTheRoot : ContentWithContainersBelowTheRoot, public BattleFlow {
 protected:
  ContainersBelowTheRoot() : BattleFlow({.contentFolder = folder.Path()}) {}
};

TEST_F(ContainersBelowTheRoot, ServeTheBattleFromWhereTheyHoldTheirComponent) {
  Start();
  const auto& containers = context->Containers();
  ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scene::Current().Find<Crate>()); }));
  // Crates and effects must hang under the object that holds the component, not under the new root
  // above it.
  EXPECT_EQ(Scene::Current().Find<Crate>()->GetTransform().Parent(), containers.Crates.Get());
  EXPECT_EQ(context->GetExplosionEffects()->GetTransform().Parent(), containers.Effects.Get());

  Character& enemy = SpawnDummy();
  EmptyCapsules();
  Kill(enemy, Human());
  Wait(0.3);
  EXPECT_THAT(Scene::Current().FindAll<Bonus>(), testing::Not(testing::IsEmpty()));
  Wait(1);
  EXPECT_TRUE(Shows("VICTORY"));
}

TEST_F(BattleFlow, AMissionThatIsNoMissionFailsTheEntry) {
  // The setup is a real asset but not a mission, so the entry has to fail on what it is and not on
  // a missing key.
  payload->MissionConfig = payload->GameplaySetup;
  EXPECT_THROW(StartBattle(*this, payload), ContentError);
}

}  // namespace
