/*
 * Plays the game through its menus as a user would and checks what each screen shows and what the
 * save keeps. Tests press buttons by their text, wait for a named state, and compare texts, money
 * and progress. EnterMission starts from the main menu, EndBattle replaces the fight with a chosen
 * result, and CollectRewards turns the reward pages that follow, so these three are called in that
 * order. Restart brings the game up again from the saved data, which shows what would survive a
 * quit.
 */
#include <set>
#include <sstream>

#include "campaign/modes/CampaignMissionCompletionHandler.h"
#include "campaign/modes/ModeSelectionScreenController.h"
#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "engine/audio/Audio.h"
#include "engine/core/Json.h"
#include "engine/net/Browser.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/popups/BasePopup.h"
#include "playtest/Fight.h"
#include "playtest/MenuTest.h"
#include "playtest/Play.h"
#include "workshop/inventory/InventoryService.h"
#include "workshop/menucommon/CharacterPreview.h"

namespace Testing {
namespace {

using Feature::Gameplay::SimulationResultType;
using Feature::Missions::GameMode;
using testing::ElementsAre;
using testing::IsSupersetOf;

class GameLoopTest : public MenuTest {
 protected:
  int Money() { return game->Service<Feature::Inventory::InventoryService>().GetInventoryData().Money; }

  // Works from the main menu only, as PLAY is the first thing it presses.
  void EnterMission() {
    Press("PLAY");
    Arrive("ModeSelectionScreenState");
    Press("FIGHT");
    game->Until("GameplayState");
  }

  /// Ends the battle that is running, without fighting it.
  void EndBattle(GameMode mode, Feature::Missions::CampaignLevelId level, SimulationResultType result, float kills) {
    // Feeds a result to the same handler that a finished battle reports to. Mode and level come
    // from the caller and need not match the battle that was entered, so one way in can serve for
    // any outcome. The kills go in as the multiplier of the bounty, and 0 stands for a battle
    // without any.
    const auto stats = std::make_shared<Feature::Gameplay::SimulationStats>();
    stats->EnemiesRewardMultiplier = kills;
    std::make_shared<Feature::Modes::CampaignMissionCompletionHandler>(game->Context(), game->Navigation(), mode, level)
        ->OnGameplayCompleted({result, stats});
  }

  /// Answers every text of the pages.
  std::vector<std::string> CollectRewards() {
    Arrive("RewardsScreenState");
    std::vector<std::string> texts;
    // Stops when the last page leads to another state. The limit of ten keeps a screen that does
    // not move on from looping without end. The texts are copied before the press, as the page is
    // gone after it.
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
  // Read before a single page is turned: the money has to be in the inventory when the screen
  // opens, or quitting on it would lose the reward.
  const int moneyAfter = Money();
  EXPECT_GT(moneyAfter, moneyBefore);

  Restart();
  EXPECT_EQ(Money(), moneyAfter);
  EXPECT_TRUE(Shows(std::to_string(moneyAfter)));
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  // The mission that was won is behind the player as well, so the second of five is on offer.
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"CHAPTER 1:", "2 / 5"}));
}

TEST_F(GameLoopTest, OnlyAWinPaysMoreThanTheBounty) {
  for (const auto result : {SimulationResultType::Defeat, SimulationResultType::ManualExit}) {
    const int moneyBefore = Money();
    EnterMission();
    EndBattle(GameMode::Mission, {0, 0}, result, 3);
    const auto texts = CollectRewards();
    // The sum on the pages has to be what the money really grew by, which here is the bounty
    // alone.
    EXPECT_THAT(texts, testing::Contains(std::to_string(Money() - moneyBefore)));
    EXPECT_THAT(texts, Not(Contains(testing::AnyOf("GEAR", testing::HasSubstr("Mission completion")))));
    Arrive("MainMenuState");
    // Also keeps the rounds alike: the next one enters the same first mission again.
    EXPECT_EQ(Save().GameProgress.MainCampaign.MissionsComplete, 0);
  }

  EnterMission();
  EndBattle(GameMode::Mission, {0, 0}, SimulationResultType::Victory, 3);
  // Both sums stand in one text with a single character between them, which the dot matches.
  EXPECT_THAT(CollectRewards(),
              Contains(testing::ContainsRegex("Mission completion: [0-9]+.Bounty for defeated robots: [0-9]")));
  Arrive("MainMenuState");
}

TEST_F(GameLoopTest, LeavingWithoutAKillSkipsTheRewards) {
  const int moneyBefore = Money();
  EnterMission();
  game->Wait(1);
  // The battle has run for a second without a kill, so the way leads straight to the menu and no
  // reward page comes between.
  Press("Home");
  Arrive("MainMenuState");
  EXPECT_EQ(Money(), moneyBefore);
}

TEST_F(GameLoopTest, ANewChapterIsAnnouncedOnce) {
  EXPECT_FALSE(Shows("NEW CHAPTER UNLOCKED"));
  Save().GameProgress.MainCampaign.ChaptersComplete = 1;
  // The changed save has to be written first, or the restart would read the old progress. The
  // second restart changes nothing, so the missing popup shows that its display was remembered.
  CommitAndRestart();
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"NEW CHAPTER UNLOCKED", "The Foundry"}));
  Restart();
  EXPECT_FALSE(Shows("NEW CHAPTER UNLOCKED"));
}

TEST_F(GameLoopTest, EveryModeCardShowsAPictureOfItsOwnInEveryChapter) {
  for (const int chapter : {0, 1, 2}) {
    Save().GameProgress.MainCampaign.ChaptersComplete = chapter;
    // Marks the chapter as announced already; otherwise its popup would come up in the menu that
    // the next press needs.
    Save().GameProgress.MainCampaign.NewChapterPopupShownIndex = chapter;
    Press("PLAY");
    Arrive("ModeSelectionScreenState");
    // A set keeps equal keys once, so two cards with the same picture make it smaller than the
    // number of cards.
    std::set<std::string> pictures;
    const auto cards = Engine::Scene::Current().FindAll<Feature::Modes::GameModeCard>();
    for (const auto& card : cards) {
      pictures.insert(card->GetSceneObject().Find("Picture")->GetComponent<Engine::Image>()->GetSprite()->Key());
    }
    EXPECT_EQ(pictures.size(), cards.size()) << "chapter " << chapter + 1 << testing::PrintToString(pictures);
    PressKey(*game, Engine::Key::Escape);
    Arrive("MainMenuState");
  }
}

TEST_F(GameLoopTest, TheTowerOpensAfterAChapterAndPresentsItsNextLocationOnce) {
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  // The button is there to be tried but does not take the tap while no chapter is complete.
  EXPECT_FALSE(Tap(*game, "CLIMB"));
  PressKey(*game, Engine::Key::Escape);
  Arrive("MainMenuState");

  Save().GameProgress.MainCampaign.ChaptersComplete = 1;
  Save().GameProgress.MainCampaign.NewChapterPopupShownIndex = 1;
  // Four floors are done, so the fifth and last of the first location is the one on offer.
  Save().GameProgress.RadiationZone.MissionsComplete = 4;
  auto& inventory = game->Service<Feature::Inventory::InventoryService>();
  using enum Feature::Inventory::InventoryItemOwner;
  if (const auto gun = inventory.FindEquippedItem(Feature::Inventory::InventoryItemCategory::RangedWeapon, Robot)) {
    // Leaves the ArcCannon, added below, as the only ranged weapon that the robot has equipped.
    gun->Equipped = false;
  }
  inventory.GetInventoryData().Items.push_back(std::make_shared<Feature::Inventory::InventoryItem>(
      Feature::Inventory::InventoryItem{.ItemId = "ArcCannon", .Equipped = true}));
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  Press("CLIMB");
  Arrive("RadiationZoneModeScreenState");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1. Coolant Works", "Floor 5", "5 / 5"}));
  // The robot in the lift wears what it will climb in.
  const auto robot = Engine::Scene::Current().Find<Feature::MenuCommon::CharacterPreviewCostume>();
  EXPECT_THAT(robot->RangedWeaponContainer().GetSceneObject().Child(0).Name(), testing::HasSubstr("ArcCannon"));

  Press("FIGHT");
  Arrive("GameplayState");
  // Winning the fifth floor, {0, 4}, ends the location, so the next screen presents the second one
  // from its first floor.
  EndBattle(GameMode::RadiationZone, {0, 4}, SimulationResultType::Victory, 3);
  CollectRewards();
  game->Until("RadiationZoneModeScreenState");
  game->Wait(0.5);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"NEW LOCATION", "2. Reactor Crown", "Floor 1"}));
  // Lets the presentation run out before the next fight is started.
  game->Wait(3);

  Press("FIGHT");
  Arrive("GameplayState");
  // A defeat without a kill brings no reward pages, so CollectRewards has no place here. Coming
  // back to the same location must not present it again.
  EndBattle(GameMode::RadiationZone, {1, 0}, SimulationResultType::Defeat, 0);
  Arrive("RadiationZoneModeScreenState");
  EXPECT_FALSE(Shows("NEW LOCATION"));
  EXPECT_TRUE(Shows("Floor 1"));
}

TEST_F(GameLoopTest, TheRobotTalksAfterAWonMissionAndAtTheTopOfALocationOnly) {
  auto& inventory = game->Service<Feature::Inventory::InventoryService>();
  inventory.GetRobotSkillsUnlockedInfo("SkillRowAwakening").SkillsUnlocked = 3;
  // The robot talks after a won mission, but in the tower only when the floor is the fifth: index
  // 3 is silent and index 4 is not. A lost mission is silent as well.
  const struct {
    GameMode mode;
    int mission;
    SimulationResultType result;
    bool talks;
    const char* destination;
  } battles[] = {
      {GameMode::Mission, 0, SimulationResultType::Defeat, false, "MainMenuState"},
      {GameMode::Mission, 0, SimulationResultType::Victory, true, "MainMenuState"},
      {GameMode::RadiationZone, 3, SimulationResultType::Victory, false, "RadiationZoneModeScreenState"},
      {GameMode::RadiationZone, 4, SimulationResultType::Victory, true, "RadiationZoneModeScreenState"},
  };
  for (const auto& battle : battles) {
    // The second battle ends in the main menu, so the third is entered as a campaign mission and
    // ended as a tower floor. What follows depends on the mode given to EndBattle, not on the way
    // in.
    if (game->State() == "MainMenuState") {
      EnterMission();
    } else {
      Press("FIGHT");
      game->Until("GameplayState");
    }
    EndBattle(battle.mode, {0, battle.mission}, battle.result, 3);
    CollectRewards();
    game->Wait(3);
    // Stops the test on a mismatch, as the script and the next round would otherwise press buttons
    // on the wrong screen.
    ASSERT_EQ(game->State(), battle.talks ? "DialogScreenState" : battle.destination);
    if (battle.talks) game->Run("tap Answer1\nwait 3\ntap Continue");
    Arrive(battle.destination);
  }
  Restart();
  // Two of the four battles led to a dialog, and the count has to come back from the save.
  EXPECT_EQ(Save().DialogData.TutorialRobotDialogsShown, 2);
}

TEST_F(GameLoopTest, APlayedMissionIsReportedFromItsStartToItsRewards) {
  const int moneyBefore = Money();
  EnterMission();
  ASSERT_TRUE(Fight(*game).isWon);
  CollectRewards();
  Arrive("MainMenuState");
  const int gained = Money() - moneyBefore;
  // The events are read from a file, and pausing the game with a second to spare gets them written
  // there.
  game->Pause();
  game->Wait(1);

  std::vector<std::string> events;
  std::map<std::string, std::string> properties;
  std::istringstream lines(dataFolder.Read("outbox/product-analytics.jsonl"));
  for (std::string text; std::getline(lines, text);) {
    const auto line = Engine::Json::Parse(text);
    // A line holds either a property or an event. A property may be written many times, and the
    // last value replaces the earlier ones.
    if (const auto* key = line["property"].AsString()) properties[*key] = line["value"].Dump();
    const auto* name = line["event"].AsString();
    // Currency counts only once a campaign event has been seen, which leaves out what was gained
    // before the mission started.
    if (name && (name->starts_with("CAMPAIGN") || (name->starts_with("CURRENCY") && !events.empty()))) {
      events.push_back(*name + line["parameters"].Dump());
    }
  }
  EXPECT_THAT(events,
              ElementsAre(R"(CAMPAIGN_FIGHT_STARTED{"chapter_id":1,"area_id":1,"type":"campaign"})",
                          R"(CAMPAIGN_FIGHT_COMPLETED{"chapter_id":1,"area_id":1,"result":"win","type":"campaign"})",
                          R"(CURRENCY_SOFT_GAINED{"value":)" + std::to_string(gained) +
                              R"(,"reason":"win_campaign_completion"})"));
  for (const char* key :
       {"campaign_games_played", "campaign_games_won", "campaign_win_streak", "last_campaign_area_played"}) {
    EXPECT_EQ(properties[key], "1") << key;
  }
  // Covers all the money gained so far, including what the player had before the mission. Nothing
  // was spent, so it equals the balance.
  EXPECT_EQ(properties["total_soft_gained"], std::to_string(Money()));
}

TEST_F(GameLoopTest, TheBackKeyClosesEachPopupBeforeItsScreenAndTurnsTheRewardPages) {
  // Answers the state after the key has had time to work. A popup is not a state of its own, so
  // closing one gives back the screen's name, and only a further press leaves that screen.
  const auto back = [this] {
    PressKey(*game, Engine::Key::Escape);
    game->Wait(1.5);
    return game->State();
  };
  Save().GameProgress.MainCampaign.ChaptersComplete = 1;
  CommitAndRestart();
  EXPECT_EQ(back(), "MainMenuState");
  EXPECT_FALSE(Shows("NEW CHAPTER UNLOCKED"));
  Press("Settings");
  EXPECT_EQ(back(), "MainMenuState");
  EXPECT_FALSE(Shows("SETTINGS"));

  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  Press("Info");
  EXPECT_EQ(back(), "ModeSelectionScreenState");
  Press("CLIMB");
  Arrive("RadiationZoneModeScreenState");
  EXPECT_EQ(back(), "ModeSelectionScreenState");
  EXPECT_EQ(back(), "MainMenuState");

  EnterMission();
  // Three kills pay a bounty in spite of the defeat, which gives two pages for the key to turn.
  EndBattle(GameMode::Mission, {1, 0}, SimulationResultType::Defeat, 3);
  Arrive("RewardsScreenState");
  EXPECT_TRUE(Shows("COINS"));
  back();
  EXPECT_TRUE(Shows("INTELLIGENCE POINTS"));
  EXPECT_EQ(back(), "MainMenuState");
}

TEST_F(GameLoopTest, ARewardPageWaitsForContinueAndAnEarlyBackKeyEndsItOnceItHasBeenUp) {
  const auto payload = std::make_shared<Feature::RewardsScreen::RewardsScreenPayload>();
  // Three kinds of content make three pages: coins, intelligence points and blueprints. The
  // blueprint names no category and so counts for costumes, which the page calls SUITS.
  payload->Content = {.Money = 10, .IntelligencePoints = 5, .Blueprints = {{.Value = 3}}};
  EnterMission();
  game->Navigation().MoveToRewardsScreen(payload);
  Arrive("RewardsScreenState");
  EXPECT_TRUE(Shows("COINS"));
  ASSERT_TRUE(Tap(*game, "CONTINUE"));
  // Within the next page's first 0.2 s, in which a finger is not answered yet and the key is.
  PressKey(*game, Engine::Key::Escape);
  // After 0.05 s the early press has not ended the page yet. By 0.25 s it has, so the press is
  // remembered and neither lost nor obeyed at once.
  game->Wait(0.05);
  EXPECT_TRUE(Shows("INTELLIGENCE POINTS"));
  game->Wait(0.2);
  EXPECT_TRUE(Shows("BLUEPRINTS"));
  EXPECT_TRUE(Shows("SUITS")) << "The page says which gear the blueprints are for.";
  // One press turns one page. The wait shows that nothing of it is left over for the next one.
  game->Wait(2);
  EXPECT_TRUE(Shows("BLUEPRINTS")) << "A page went on without a press.";
  Press("CONTINUE");
  Arrive("MainMenuState");
}

TEST_F(GameLoopTest, AnOpenPopupGoesWithItsScreen) {
  Press("Settings");
  game->Navigation().MoveToModeSelectionScreen();
  Arrive("ModeSelectionScreenState");
  const auto popup = [] {
    // Includes inactive objects, so a popup that was merely hidden would still be found.
    return Engine::Scene::Current().Find<Common::UI::Popups::BasePopup>(Engine::IncludeInactive::Yes);
  };
  EXPECT_FALSE(popup());

  Press("Info");
  // Shows that the search does find an open popup, without which the two negative checks would
  // prove little.
  EXPECT_TRUE(popup());
  game->Navigation().MoveToMainMenu();
  Arrive("MainMenuState");
  EXPECT_FALSE(popup());
}

TEST(NewPlayer, TouchesTheirWayFromTheLogoThroughAMissionAndFindsItAllAgain) {
  const TempFolder data;
  // Held in an optional so that the first game can be replaced by a second one on the same folder.
  // The folder is declared before it and so outlives both.
  std::optional<Playtest> game(std::in_place, HostSetup{.dataFolder = data.Path()});
  const auto belongings = [&] {
    const auto& save = game->Service<Feature::SaveFile::SaveFileService>().SaveData();
    // The tuple holds copies, so what was earned can still be compared when the game it came from
    // is gone.
    return std::tuple(save.GameProgress.MainCampaign.MissionsComplete, save.Inventory.Money,
                      save.Inventory.IntelligencePoints, save.Inventory.Items.size());
  };
  std::ostringstream battles;
  Play(*game, GameMode::Mission, 1, battles);
  const auto earned = belongings();
  EXPECT_EQ(std::get<0>(earned), 1);
  game->Close();
  EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());

  // Destroys the first game before the second is built, so the two do not use the folder at the
  // same time.
  game.emplace(HostSetup{.dataFolder = data.Path()}).Until("MainMenuState");
  EXPECT_EQ(belongings(), earned);
}

TEST_F(GameLoopTest, SettingsTakeEffectAtOnceAndLast) {
  Press("Settings");
  Press("Music: On");
  // Checked with the popup still open: the button works on the sound itself and does not wait for
  // the settings to be closed.
  EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioTrack::Music));
  Press("Terms of service");
  EXPECT_THAT(Engine::Browser::OpenedPages(), ElementsAre("https://cogspire.example/terms"));

  Press("AI manifesto");
  EXPECT_FALSE(Shows("SETTINGS"));
  // The first press closes the manifesto, which brings back the settings. The second falls while
  // it is still closing and must have no effect of its own.
  PressKey(*game, Engine::Key::Escape);
  PressKey(*game, Engine::Key::Escape);
  game->Wait(1);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Music: Off", "Sound: On"}));
  Press("Close");
  EXPECT_FALSE(Shows("SETTINGS")) << "A second press on the closing manifesto queued the settings twice.";

  Restart();
  // The music stays muted after the restart and the effects do not, so the two tracks are saved
  // separately.
  EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioTrack::Music));
  EXPECT_FALSE(Engine::Audio::IsMuted(Engine::AudioTrack::Effects));
}

}  // namespace
}  // namespace Testing
