#include "campaign/modes/CampaignMissionCompletionHandler.h"
#include "engine/audio/Audio.h"
#include "engine/net/Browser.h"
#include "playtest/Fight.h"
#include "playtest/MenuTest.h"
#include "workshop/inventory/InventoryService.h"

namespace Testing {
namespace {

using Feature::Gameplay::SimulationResultType;
using Feature::Missions::GameMode;
using testing::ElementsAre;
using testing::IsSupersetOf;

class GameLoopTest : public MenuTest {
 protected:
  int Money() { return game->Service<Feature::Inventory::InventoryService>().GetInventoryData().Money; }

  void EnterMission() {
    Press("PLAY");
    Arrive("ModeSelectionScreenState");
    Press("FIGHT");
    game->Until("GameplayState");
  }

  /// Ends the battle that is running, without fighting it.
  void EndBattle(GameMode mode, Feature::Missions::CampaignLevelId level, SimulationResultType result, float kills) {
    const auto stats = std::make_shared<Feature::Gameplay::SimulationStats>();
    stats->EnemiesRewardMultiplier = kills;
    std::make_shared<Feature::Modes::CampaignMissionCompletionHandler>(game->Context(), game->Navigation(), mode, level)
        ->OnGameplayCompleted({result, stats});
  }

  /// Answers every text of the pages.
  std::vector<std::string> CollectRewards() {
    Arrive("RewardsScreenState");
    std::vector<std::string> texts;
    for (int page = 0; page < 10 && game->State() == "RewardsScreenState"; ++page) {
      std::ranges::copy(VisibleTexts(), std::back_inserter(texts));
      Press("CONTINUE");
    }
    return texts;
  }
};

TEST_F(GameLoopTest, AWonMissionAndItsRewardsOutlastAQuitOnTheRewardsScreen) {
  const int moneyBefore = Money();
  EnterMission();
  ASSERT_TRUE(Fight(*game).isWon);
  Arrive("RewardsScreenState");
  const int moneyAfter = Money();
  EXPECT_GT(moneyAfter, moneyBefore);

  Restart();
  EXPECT_EQ(Money(), moneyAfter);
  EXPECT_TRUE(Shows(std::to_string(moneyAfter)));
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"CHAPTER 1:", "2 / 5"}));
}

TEST_F(GameLoopTest, OnlyAWinPaysMoreThanTheBounty) {
  for (const auto result : {SimulationResultType::Defeat, SimulationResultType::ManualExit}) {
    const int moneyBefore = Money();
    EnterMission();
    EndBattle(GameMode::Mission, {0, 0}, result, 3);
    const auto texts = CollectRewards();
    EXPECT_THAT(texts, testing::Contains(std::to_string(Money() - moneyBefore)));
    EXPECT_THAT(texts, Not(Contains(testing::AnyOf("GEAR", testing::HasSubstr("Mission completion")))));
    Arrive("MainMenuState");
    EXPECT_EQ(Save().GameProgress.MainCampaign.MissionsComplete, 0);
  }

  EnterMission();
  EndBattle(GameMode::Mission, {0, 0}, SimulationResultType::Victory, 3);
  EXPECT_THAT(CollectRewards(), Contains(testing::ContainsRegex("Mission completion: [0-9]+.Bounty for defeated robots: [0-9]")));
  Arrive("MainMenuState");
}

TEST_F(GameLoopTest, LeavingWithoutAKillSkipsTheRewards) {
  const int moneyBefore = Money();
  EnterMission();
  game->Wait(1);
  Press("Home");
  Arrive("MainMenuState");
  EXPECT_EQ(Money(), moneyBefore);
}

TEST_F(GameLoopTest, ANewChapterIsAnnouncedOnce) {
  EXPECT_FALSE(Shows("NEW CHAPTER UNLOCKED"));
  Save().GameProgress.MainCampaign.ChaptersComplete = 1;
  CommitAndRestart();
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"NEW CHAPTER UNLOCKED", "The Foundry"}));
  Restart();
  EXPECT_FALSE(Shows("NEW CHAPTER UNLOCKED"));
}

TEST_F(GameLoopTest, TheTowerOpensAfterAChapterAndPresentsItsNextLocationOnce) {
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  EXPECT_FALSE(Tap(*game, "CLIMB"));
  PressKey(*game, Engine::Key::Escape);
  Arrive("MainMenuState");

  Save().GameProgress.MainCampaign.ChaptersComplete = 1;
  Save().GameProgress.MainCampaign.NewChapterPopupShownIndex = 1;
  Save().GameProgress.RadiationZone.MissionsComplete = 4;
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  Press("CLIMB");
  Arrive("RadiationZoneModeScreenState");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1. Coolant Works", "Floor 5", "5 / 5"}));

  Press("FIGHT");
  Arrive("GameplayState");
  EndBattle(GameMode::RadiationZone, {0, 4}, SimulationResultType::Victory, 3);
  CollectRewards();
  game->Until("RadiationZoneModeScreenState");
  game->Wait(0.5);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"NEW LOCATION", "2. Reactor Crown", "Floor 1"}));
  game->Wait(3);

  Press("FIGHT");
  Arrive("GameplayState");
  EndBattle(GameMode::RadiationZone, {1, 0}, SimulationResultType::Defeat, 0);
  Arrive("RadiationZoneModeScreenState");
  EXPECT_FALSE(Shows("NEW LOCATION"));
  EXPECT_TRUE(Shows("Floor 1"));
}

TEST_F(GameLoopTest, SettingsTakeEffectAtOnceAndLast) {
  Press("Settings");
  Press("Music: On");
  EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioTrack::Music));
  Press("Terms of service");
  EXPECT_THAT(Engine::Browser::OpenedPages(), ElementsAre("https://cogspire.example/terms"));

  Press("AI manifesto");
  EXPECT_FALSE(Shows("SETTINGS"));
  PressKey(*game, Engine::Key::Escape);
  PressKey(*game, Engine::Key::Escape);
  game->Wait(1);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Music: Off", "Sound: On"}));
  Press("Close");
  EXPECT_FALSE(Shows("SETTINGS")) << "A second press on the closing manifesto queued the settings twice.";

  Restart();
  EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioTrack::Music));
  EXPECT_FALSE(Engine::Audio::IsMuted(Engine::AudioTrack::Effects));
}

}  // namespace
}  // namespace Testing
