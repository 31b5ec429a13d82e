/*
 * Presses its way through the debug overlay of a running game and checks what that does to the
 * open screen, the battle and the save. The DebugMenu fixture starts a development build, and its
 * Follow closes whatever columns are open before it presses a path of labels, so each path begins
 * at the root. Many tests restart the game between an edit and its check, so that the values they
 * read have been through storage. The plain tests near the end try the benchmark's locators, the
 * file size format and the nested sample without a game.
 */
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "campaign/missions/MissionsManager.h"
#include "debug/gamemenus/ExampleSubmenuLong.h"
#include "debug/gamemenus/PerformanceDebugMenu.h"
#include "debug/gamemenus/StorageDebugMenus.h"
#include "debug/menu/OverlayDebugMenu.h"
#include "dialogs/model/DialogService.h"
#include "engine/scene/Scene.h"
#include "playtest/MenuTest.h"
#include "shell/storage/AbstractSecureStorage.h"
#include "workshop/inventory/InventoryService.h"

namespace Testing {
namespace {

using namespace Feature;
using Quillfen::DebugMenu::Implementation::OverlayDebugMenu;
using testing::ElementsAre;
using testing::IsEmpty;

class DebugMenu : public MenuTest {
 protected:
  // The flag is set before the restart, so the game that comes up is a development build.
  DebugMenu() {
    setup.isDevelopmentBuild = true;
    Restart();
  }

  // Found anew at each call, so no reference is carried across a restart. It must exist, as the
  // result is dereferenced unchecked.
  static OverlayDebugMenu& Overlay() { return *Engine::Scene::Current().Find<OverlayDebugMenu>(); }

  // Titles of the root column in order. A battle adds one of its own, "Gameplay", for as long as
  // it lasts.
  static std::vector<std::string> RootTitles() {
    std::vector<std::string> titles;
    for (const auto& child : Overlay().TopLevelMenu()->Submenus()) titles.push_back(child->GetMenuTitle());
    return titles;
  }

  // Flips the overlay, so after Follow it closes it and uncovers the screen below.
  void Toggle() {
    PressKey(*game, *Engine::KeyFromName("F1"));
    game->RunFrames(3);
  }

  /// Opens the overlay at its root column, and presses each in turn.
  void Follow(std::initializer_list<std::string_view> labels) {
    // Walks down the open columns and closes each on the way. With root, A and B open, it clears
    // the selection of root, then of A, and stops at B, which has none. A column left open could
    // otherwise offer a label that is meant for another.
    for (Engine::Ref<Quillfen::DebugMenu::DebugSubmenu> menu = Overlay().TopLevelMenu().get(); menu;) {
      menu = std::exchange(menu->SelectedSubmenu, nullptr);
    }
    // Toggle would close an overlay that is already open.
    if (!Overlay().IsVisible()) Toggle();
    game->RunFrames(3);
    for (const std::string_view label : labels) Press(label);
  }

  // Gives the first character of the type in the scene, or an empty reference if there is none.
  static Engine::Ref<Gameplay::Character> Ally(Gameplay::Configs::CharacterType type) {
    for (const auto& fighter : Engine::Scene::Current().FindAll<Gameplay::Character>()) {
      if (fighter->GetCharacterType() == type) return fighter;
    }
    return {};
  }
};

TEST(ReleaseBuild, HasNoOverlay) {
  Playtest game;
  game.Until("GameplayState");
  PressKey(game, *Engine::KeyFromName("F1"));
  // Inactive objects are searched too, so this proves that the overlay is absent and not merely
  // hidden.
  EXPECT_FALSE(Engine::Scene::Current().Find<OverlayDebugMenu>(Engine::IncludeInactive::Yes));
}

TEST_F(DebugMenu, EverySubmenuDrawsWithoutAnError) {
  // The list is exact and ordered, so a submenu added to or moved in the root has to be entered
  // here as well.
  EXPECT_THAT(RootTitles(), ElementsAre("Widgets Showcase", "Quillfen Modules / External", "Inventory", "Rewards",
                                        "Game Progress", "Launch Game", "Dialogs / ChatGPT"));
  Toggle();
  // A std::function rather than auto, since the lambda calls itself by name.
  const std::function<void(Quillfen::DebugMenu::DebugSubmenu&)> visit = [&](auto& menu) {
    for (const auto& child : menu.Submenus()) {
      // Opens the column by setting the selection, without a button. It stays selected during the
      // visit below it, so the whole path is drawn each time.
      menu.SelectedSubmenu = child.get();
      game->RunFrames(3);
      // Errors are taken after each submenu, so a failure names the menu that caused it.
      EXPECT_THAT(game->TakeErrors(), IsEmpty()) << child->GetMenuTitle();
      visit(*child);
    }
    menu.SelectedSubmenu = nullptr;
  };
  visit(*Overlay().TopLevelMenu());
}

TEST_F(DebugMenu, TheShowcaseRemovesTheOptionalMenuThatWasAddedLast) {
  // Number 1 is added after number 2, so the order of adding and the order of the numbers differ.
  // The one added last, number 1, must go.
  Follow({"Widgets Showcase", "Menu Controls", "Optional Menu #2", "Optional Menu #1", "Remove any optional menu"});
  std::vector<std::string> titles;
  for (const auto& child : Overlay().TopLevelMenu()->Submenus().front()->Submenus().front()->Submenus())
    titles.push_back(child->GetMenuTitle());
  EXPECT_THAT(titles, ElementsAre("Optional Menu #2"));
}

TEST_F(DebugMenu, ABattleLaunchesFromAScreenThatLeadsToNoneWithItsOverridesAndLeavesTheSaveAlone) {
  // Noted before the battle, to show afterwards that winning it paid nothing.
  const int money = Save().Inventory.Money;
  const std::size_t items = Save().Inventory.Items.size();
  Press("GEAR");
  game->Wait(2);

  // The frontmost "Actual Items" is the companion's.
  Follow({"Launch Game", "Actual Items", "Actual values", "Fly", "Heal", "Ok", "Ok", "Play"});
  Arrive("GameplayState");
  EXPECT_FALSE(Overlay().IsVisible());
  const Gameplay::Configs::CharacterConfig& robot = Ally(Gameplay::Configs::CharacterType::AICompanion)->Config();
  // Fly and Heal were pressed and show as no flight and no recovery. Shooting was left alone and
  // stays on.
  EXPECT_TRUE(robot.Skills.CanShoot);
  EXPECT_FALSE(robot.Movement.CanFly);
  EXPECT_EQ(robot.Behaviour.ReactionPoints, 80);
  EXPECT_EQ(robot.Health.HealthRecoverySpeed, 0);

  Follow({"Gameplay", "Kill all enemies (WIN)"});
  Arrive("MainMenuState");
  // A win in a battle started from the mode selection counts one mission, as the next test shows.
  // This one must count none.
  EXPECT_EQ(Save().GameProgress.MainCampaign.MissionsComplete, 0);
  EXPECT_EQ(Save().Inventory.Money, money);
  EXPECT_EQ(Save().Inventory.Items.size(), items);
}

TEST_F(DebugMenu, EachKillButtonEndsTheBattleItsOwnWay) {
  // Both battles share one save, so the order matters: the loss leaves the count at 0, and the win
  // then raises it to 1. The other way round, the loss would find 1.
  for (const auto& [button, missionsComplete] :
       {std::pair("Kill all allies (LOSE)", 0), {"Kill all enemies (WIN)", 1}}) {
    game->Navigation().MoveToModeSelectionScreen();
    game->Wait(3);
    Press("FIGHT");
    Arrive("GameplayState");
    // Exactly one, also in the second battle: the menu of the first must have gone with it.
    EXPECT_EQ(std::ranges::count(RootTitles(), "Gameplay"), 1);

    Follow({"Gameplay", button});
    game->Wait(10);
    EXPECT_NE(game->State(), "GameplayState") << button;
    EXPECT_EQ(std::ranges::count(RootTitles(), "Gameplay"), 0);
    EXPECT_EQ(Save().GameProgress.MainCampaign.MissionsComplete, missionsComplete) << button;
  }
}

TEST_F(DebugMenu, InventoryEditsRedrawTheOpenScreenAndReachTheSave) {
  Press("GEAR");
  game->Wait(2);
  // Makes sure that the badge is there to begin with. Without this, its absence further down would
  // prove nothing.
  ASSERT_TRUE(Shows("NEW"));
  Follow({"Inventory", "Items", "Delete all items"});
  Toggle();
  game->Wait(1);
  EXPECT_FALSE(Shows("NEW"));

  // Read after the deletion, so just the two presses of +10K lie between this and the final
  // amount.
  const int money = Save().Inventory.Money;
  // Rare is picked before the unlock, so each unlocked item must carry that rarity.
  Follow({"Inventory", "+10K", "+10K", "Items Shortcuts", "Common", "Rare", "Unlock all items"});
  Toggle();
  game->Wait(1);
  // The new game reads the save from storage, so the edits must have been written by the menu
  // itself.
  Restart();
  EXPECT_EQ(Save().Inventory.Money, money + 20'000);
  EXPECT_EQ(Save().Inventory.Items.size(), game->Service<Inventory::InventoryConfigService>().Config().Items.size());
  for (const auto& item : Save().Inventory.Items) EXPECT_EQ(item->Rarity, Inventory::InventoryItemRarity::Rare);
}

TEST_F(DebugMenu, AResetInventoryIsStoredAndRefilledWithTheInitialContentAtTheNextStart) {
  // A copy, since the service it comes from belongs to the game that is restarted below.
  const Inventory::InventoryContent initial =
      game->Service<Inventory::InventoryConfigService>().Config().InitialInventoryContent;
  // The save is made to differ from the initial content, or the refill could not be told from no
  // change.
  Save().Inventory.Money = 999'999;
  Save().Inventory.Items.clear();
  CommitAndRestart();
  Follow({"Inventory", "RESET INVENTORY"});
  // The reset itself just takes the mark back. The next start finds it missing, hands out the
  // initial content and sets it again.
  EXPECT_FALSE(Save().Inventory.InitialResourcesGiven);
  Restart();
  EXPECT_TRUE(Save().Inventory.InitialResourcesGiven);
  EXPECT_EQ(Save().Inventory.Money, initial.Money);
  EXPECT_EQ(Save().Inventory.Items.size(), initial.Items.size());
}

TEST_F(DebugMenu, AnUnknownItemIsListedByItsIdAndCanBeDeleted) {
  // Just the id is given, and the other fields keep their defaults.
  Save().Inventory.Items = {
      std::make_shared<SaveFile::Inventory::InventoryItem>(SaveFile::Inventory::InventoryItem{"Relic"})};
  Follow({"Inventory", "Items"});
  EXPECT_TRUE(Shows("Relic"));
  game->TakeErrors();  // The catalogue reports the miss.
  Press("Delete");
  EXPECT_TRUE(Shows("No inventory items yet."));
}

TEST_F(DebugMenu, ProgressEditsRedrawTheCardsAndTheResetTakesThemBack) {
  const auto& chapters = game->Service<Missions::MissionsManager>().Config().MainCampaign->Chapters;
  // A count other than 0, so that the move to another chapter can be seen to clear it.
  Save().GameProgress.MainCampaign.MissionsComplete = 2;
  game->Navigation().MoveToModeSelectionScreen();
  game->Wait(3);
  // Moves progress from the first chapter to the second, which means one chapter complete and no
  // missions in the next. The titles are used before the restart, while the configuration they
  // refer to still exists.
  Follow({"Game Progress", "Main Campaign", chapters[0]->Title, chapters[1]->Title});
  Toggle();
  EXPECT_TRUE(Shows("CHAPTER 2:"));
  Restart();
  EXPECT_EQ(Save().GameProgress.MainCampaign.ChaptersComplete, 1);
  EXPECT_EQ(Save().GameProgress.MainCampaign.MissionsComplete, 0);

  Follow({"Game Progress", "RESET MOST PROGRESS"});
  Arrive("MainMenuState");
  EXPECT_EQ(Save().GameProgress.MainCampaign.ChaptersComplete, 0);
  EXPECT_FALSE(Save().GameProgress.FirstBattleTutorialPassed);
  // The reset spares the inventory.
  EXPECT_FALSE(Save().Inventory.Items.empty());
}

TEST_F(DebugMenu, OpeningTheCampaignEditorLeavesProgressPastTheEndAsItIs) {
  auto& progress = Save().GameProgress.MainCampaign;
  // Both numbers lie past the end of the campaign. The editor shows the last chapter for them, but
  // must not write that back into the save.
  progress.ChaptersComplete = 9;
  progress.MissionsComplete = 7;
  Follow({"Game Progress", "Main Campaign"});
  const auto& chapters = game->Service<Missions::MissionsManager>().Config().MainCampaign->Chapters;
  EXPECT_TRUE(Shows(chapters.back()->Title));
  Toggle();
  EXPECT_EQ(progress.ChaptersComplete, 9);
  EXPECT_EQ(progress.MissionsComplete, 7);
}

TEST_F(DebugMenu, TheTestRewardsAreShownButNotGranted) {
  const int money = Save().Inventory.Money;
  Follow({"Rewards", "Test all rewards"});
  Arrive("RewardsScreenState");
  EXPECT_EQ(Save().Inventory.Money, money);
}

TEST_F(DebugMenu, ErasingMemoriesKeepsTheMessages) {
  // The data is changed in place through references, which are not used again after the restart.
  auto& dialogs = game->Service<Dialogs::DialogService>();
  auto& robot = dialogs.GetCharacterData(dialogs.Config().Characters.Robot->Character);
  robot.Memories = {"Likes tea."};
  robot.PreviousPhrases = {"Tea?"};
  Follow({"Dialogs / ChatGPT", "Show character info"});
  EXPECT_TRUE(Shows("Likes tea."));
  Press("ERASE MEMORIES");
  Restart();
  // Read from the restarted game's save, where the robot is the first character.
  EXPECT_THAT(Save().DialogData.Characters.at(0).Memories, IsEmpty());
  EXPECT_THAT(Save().DialogData.Characters.at(0).PreviousPhrases, ElementsAre("Tea?"));
}

TEST_F(DebugMenu, TheStorageInspectorReadsAndDeletesARealFile) {
  // No file is picked before the buttons are pressed, so the copy has a name that sorts ahead of
  // GameProgress.json. The deletion then takes the copy and leaves the game's own file.
  std::filesystem::copy_file(dataFolder.Path() / "GameProgress.json", dataFolder.Path() / "A.json");
  Follow({"Quillfen Modules / External", "Persistent Storage", "Read content"});
  EXPECT_TRUE(Shows("File content:"));
  Press("Delete");
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "A.json"));
}

TEST_F(DebugMenu, TheSecureStorageInspectorTellsWhatBecameOfEachKey) {
  auto& store = game->Service<Quillfen::Storage::Secure::AbstractSecureStorage>();
  Follow({"Quillfen Modules / External", "Secure Storage", "Read content"});
  EXPECT_TRUE(Shows("No valid key selected. Please enter a key in the input field."));

  // Kept in a variable, since the iterator found below points into it.
  const auto controls = VisibleControls();
  // An empty field has no label to be found by, so it is recognised as the control whose single
  // text is empty.
  const auto keyField = std::ranges::find_if(
      controls, [](const VisibleControl& control) { return control.texts == std::vector<std::string>{""}; });
  ASSERT_NE(keyField, controls.end());
  TapAt(*game, keyField->point);
  TypeText(*game, "token");
  Press("Read content");
  EXPECT_TRUE(Shows("Key not found. Check if the key name is correct."));

  // Written through the service, which shows that the inspector reads the same store as the game.
  store.Set("token", "abc");
  Press("Read content");
  EXPECT_TRUE(Shows("abc"));
  Press("Delete");
  EXPECT_TRUE(Shows("Key was deleted from secure storage."));
  // The store is asked as well, since the message alone would not prove the deletion.
  EXPECT_FALSE(store.Contains("token"));
}

TEST_F(DebugMenu, TheLocatorBenchmarkShowsEachResultOnceItHasOne) {
  const auto linesStartingWith = [](std::string_view start) {
    return std::ranges::count_if(VisibleTexts(), [start](const std::string& text) { return text.starts_with(start); });
  };
  // The root has no such menu of its own, so the test adds it. Its title is the name of its class.
  Overlay().TopLevelMenu()->AddSubmenu(std::make_shared<Debug::PerformanceDebugMenu>());
  Follow({"PerformanceDebugMenu"});
  EXPECT_FALSE(Shows("Results:"));
  EXPECT_TRUE(Shows("TestMap"));

  Press("TestArray");
  EXPECT_TRUE(Shows("Results:"));
  EXPECT_EQ(linesStartingWith("Array: "), 1);
  // The ratio needs both results, so it is missing until the second benchmark has run.
  EXPECT_EQ(linesStartingWith("Ratio: "), 0);
  Press("TestMap");
  EXPECT_EQ(linesStartingWith("Map: "), 1);
  EXPECT_EQ(linesStartingWith("Ratio: "), 1);
}

TEST(LocatorBenchmark, EachLocatorFindsOnlyWhatWasAdded) {
  Debug::TestLocatorArray array;
  Debug::TestLocatorMap map;
  // The array takes ids from 0 to 169, so these are both ends and one between.
  for (const int id : {0, 20, 169}) {
    array.Add({id});
    map.Add({id});
    EXPECT_EQ(array.Get(id)->Id, id);
    EXPECT_EQ(map.Get(id)->Id, id);
  }
  // Ids outside the range and ids within it that were not added get the same answer: null from the
  // array, an exception from the map.
  for (const int id : {-1, 1, 150, 170, 1000}) {
    EXPECT_EQ(array.Get(id), nullptr) << id;
    EXPECT_THROW(map.Get(id), Engine::KeyNotFoundError) << id;
  }
  EXPECT_THROW(map.Add({20}), Engine::ArgumentError);
  EXPECT_THROW(array.Add({170}), Engine::ArgumentOutOfRangeError);
}

TEST(StorageInspector, FileSizesAreInTheLargestUnitBelow1024) {
  // The unit is chosen before rounding: one byte short of a megabyte is 1023.999 KB, which is
  // written as 1024 KB. TB is the last unit, so 2 to the power of 50 bytes stay 1024 TB. The
  // suffix on 5 keeps the shift out of int, which 5 GB would overflow.
  for (const auto& [bytes, text] :
       std::initializer_list<std::pair<std::uintmax_t, std::string_view>>{{0, "0 B"},
                                                                          {1023, "1023 B"},
                                                                          {1024, "1 KB"},
                                                                          {1536, "1.5 KB"},
                                                                          {1024 * 1024 - 1, "1024 KB"},
                                                                          {5ull << 30, "5 GB"},
                                                                          {1ull << 50, "1024 TB"}}) {
    EXPECT_EQ(Debug::PersistentStorageDebugMenu::FormatFileSize(bytes), text) << bytes;
  }
}

TEST(NestedSubmenuSample, MakesAChainOfOneSubmenuForEachText) {
  const Debug::ExampleSubmenuLong first({"one", "two", "three"}, 0);
  std::vector<std::string> titles;
  // Follows the first child of each menu until one has none. Titles count from the index: 0 has
  // the plain name, and 1 becomes number 2.
  for (const Quillfen::DebugMenu::DebugSubmenu* menu = &first; menu;
       menu = menu->Submenus().empty() ? nullptr : menu->Submenus().front().get()) {
    EXPECT_LE(menu->Submenus().size(), 1u);
    titles.push_back(menu->GetMenuTitle());
  }
  EXPECT_THAT(titles, ElementsAre("Nested Submenu", "Nested #2", "Nested #3"));
}

}  // namespace
}  // namespace Testing
