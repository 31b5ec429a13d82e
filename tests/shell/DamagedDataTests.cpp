#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/host/DataFolderLock.h"
#include "playtest/Playtest.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/Codecs.h"
#include "support/Interface.h"

namespace {

using Feature::SaveFile::SaveFileService;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kSave[] =
    R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true}, "GameProgress": {"FirstBattleTutorialPassed": true,
        "RobotAssemblyTutorialPassed": true}})";

/// The whole game on a data folder as a user's machine may leave it: left by a run as another user, with a folder
/// where a file belongs, on a disk that fills up, or with a save that some other program has written.
class DamagedData : public testing::Test {
 protected:
  void TearDown() override { Stop(); }

  /// As the game's own programs start: the data folder's lock first.
  void Start() {
    Stop();
    lock.emplace(data.Path());
    game.emplace(Testing::HostSetup{.dataFolder = data.Path()});
  }

  void Stop() {
    if (!game) return;
    game->Close();
    const std::vector<std::string> lines = game->TakeErrors();
    errors.insert(errors.end(), lines.begin(), lines.end());
    game.reset();
    lock.reset();
  }

  /// Waits for the state, and for the loading screen to lift from it.
  void Arrive(std::string_view state) {
    game->Until(state);
    game->Wait(1.5);
  }

  /// As the game commits after a win; answers the notice that the player then sees, if any.
  std::string WinAndCommit() {
    auto& save = game->Service<SaveFileService>();
    save.SaveData().Inventory.Money += 100;
    game->Await(save.Commit());
    game->Wait(0.5);
    return Notice();
  }

  /// Its headline and what it says below.
  static std::string Notice() {
    const std::vector<std::string> texts = Testing::VisibleTexts();
    const auto headline =
        std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("PROGRESS"); });
    return headline == texts.end() || headline + 1 == texts.end() ? "" : *headline + " / " + headline[1];
  }

  static bool Shows(std::string_view text) { return std::ranges::count(Testing::VisibleTexts(), text) > 0; }

  void Shell(const std::string& command) {
    if (command.empty()) return;
    ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", data.Path().string(), command).c_str()), 0) << command;
  }

  Testing::TempFolder data;
  std::optional<Engine::DataFolderLock> lock;
  std::optional<Testing::Playtest> game;
  std::vector<std::string> errors;
};

TEST_F(DamagedData, ThePlayerIsNeverLockedOutAndIsToldOfProgressThatIsNotSaved) {
  const std::string notSaved = "PROGRESS NOT SAVED / ";
  const std::string trying = ". The game saves again as soon as it can.";
  const std::string held = ". It is left as it is, and nothing is saved until the game starts again.";
  // Whichever of the save's files stands in the way, the player is told of the save.
  const std::string inTheWay = notSaved + "The save cannot be written: Is a directory" + trying;
  const std::string savedAgain = "PROGRESS SAVED AGAIN / Everything up to now is saved.";
  const std::string afresh =
      "PROGRESS STARTS AFRESH / The save file is damaged, and is kept as GameProgress.json.damaged.";
  const std::string partly =
      "PROGRESS PARTLY LOADED / Part of the save could not be read. The original is kept as GameProgress.json.damaged.";
  const std::string tutorial = "GameplayState";
  const std::string notJson = "It is not JSON: parse error at line ";
  const std::string chapters = "GameProgress.MainCampaign.ChaptersComplete: expected a whole number";
  const std::string money = "Inventory.Money: expected a whole number";
  // The new chapter's popup, behind which the notice would wait, has been seen.
  const auto save = [](std::string_view money, std::string_view chapters) {
    return fmt::format(R"({{"Inventory": {{"Money": {}, "InitialResourcesGiven": true}}, "GameProgress":
        {{"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed": true, "MainCampaign": {{"ChaptersComplete":
        {}, "NewChapterPopupShownIndex": 1}}}}}})",
                       money, chapters);
  };
  const struct Case {
    std::string save;
    std::string before;  // Done to the data folder before the start.
    std::string during;  // After the first screen, before a win is committed.
    std::string repair;  // After that commit and those that follow, before the next win's.
    std::string screen;
    std::string money;                 // On the menu at the start, and after the wins and a restart.
    std::vector<std::string> notices;  // On the first screen, and after each commit.
    std::string moneyAfterRestart;
    std::string error;             // Among the lines of the log; none when empty.
    std::string after;             // Holds of the data folder at the end.
    int failingWins = 1;           // Committed between `during` and `repair`.
    std::vector<bool> signs = {};  // Whether the sign shows after each commit, once its notice has gone.
    std::string play = {};         // A script that the game plays after `during`.
  } cases[] = {
      // clang-format off
      {kSave, "mkdir -p preferences/SecureStorage.json", "", "", "MainMenuState", "1250", {"", ""}, "1350",
       "The preferences could not be stored", ""},
      {kSave, "mkdir GameProgress.json.pertmp", "", "", "MainMenuState", "1250", {inTheWay, ""}, "1250",
       "GameProgress.json.pertmp: Is a directory", ""},
      {kSave, "mkdir GameProgress.json.per", "", "", "MainMenuState", "1250", {inTheWay, ""}, "1250",
       "GameProgress.json.per: Is a directory", ""},
      // As on a disk that fills up during play and is then cleared: told once, and in sight until saving works.
      {kSave, "", "mkdir GameProgress.json.pertmp", "rmdir GameProgress.json.pertmp", "MainMenuState", "1250",
       {"", inTheWay, "", savedAgain}, "1550", "GameProgress.json could not be saved", "", 2, {true, true, false}},
      // The fight has the corners to itself.
      {kSave, "", "mkdir GameProgress.json.pertmp", "", "MainMenuState", "1250", {"", inTheWay}, "1250",
       "GameProgress.json could not be saved", "", 1, {false}, "tap PLAY\nwait 1\ntap FIGHT\nuntil GameplayState"},
      // A journal that cannot be read, as one left by another user: it is outdone by the next save, which works.
      {kSave, "ln -s GameProgress.json.pertmp GameProgress.json.pertmp", "", "", "MainMenuState", "1250", {"", ""},
       "1350", "", "test ! -e GameProgress.json.pertmp"},
      // A save that cannot be read may be whole for someone who can read it.
      {kSave, "mv GameProgress.json save && mkdir GameProgress.json && mv save GameProgress.json/", "", "", tutorial, "",
       {notSaved + "The save cannot be read: Is a directory" + held}, "", "The save cannot be read: Is a directory",
       "test -d GameProgress.json && test ! -e GameProgress.json.damaged"},
      {kSave, ": > GameProgress.json", "", "", tutorial, "", {afresh}, "", "The file is empty",
       "test -f GameProgress.json.damaged"},
      {R"({"Inventory": {"Money": 12)", "", "", "", tutorial, "", {afresh}, "", notJson + "1, column 27: syntax error", ""},
      {"{\n  \"Inventory\": NaN}", "", "", "", tutorial, "", {afresh}, "", notJson + "2, column 16: syntax error", ""},
      {R"({"Inventory": {"Money": 1e400}})", "", "", "", tutorial, "", {afresh}, "",
       notJson + "1, column 29: number overflow parsing '1e400'", ""},
      {"{\"Inventory\": \"\xff\"}", "", "", "", tutorial, "", {afresh}, "",
       notJson + "1, column 16: a byte that is not UTF-8", ""},
      {std::string(70, '[') + std::string(70, ']'), "", "", "", tutorial, "", {afresh}, "",
       notJson + "1, column 65: the text is nested more than 64 deep", ""},
      {"[1250]", "", "", "", tutorial, "", {afresh}, "", "It is JSON, but not an object", ""},
      // A field of the wrong kind keeps its default, and the rest of the save is played on.
      {save("1250", "null"), "", "", "", "MainMenuState", "1250", {partly, ""}, "1350", chapters, ""},
      {save("1250", "[]"), "", "", "", "MainMenuState", "1250", {partly, ""}, "1350", chapters, ""},
      {save("1250", "1e30"), "", "", "", "MainMenuState", "1250", {partly, ""}, "1350", chapters, ""},
      {save("\"lots\"", "1"), "", "", "", "MainMenuState", "0", {partly, ""}, "100", money, ""},
      {save("{}", "1"), "", "", "", "MainMenuState", "0", {partly, ""}, "100", money, ""},
      {save("1.5", "1"), "", "", "", "MainMenuState", "0", {partly, ""}, "100", money, ""},
      {save("2147483648", "1"), "", "", "", "MainMenuState", "0", {partly, ""}, "100", money, ""},
      // An earlier copy is not written over.
      {save("-0.0", "1"), "echo earlier > GameProgress.json.damaged", "", "", "MainMenuState", "0",
       {"PROGRESS PARTLY LOADED / Part of the save could not be read. The original is kept as GameProgress.json.damaged2.", ""},
       "100", money, "grep -qx earlier GameProgress.json.damaged && test -f GameProgress.json.damaged2"},
      {R"({"Inventory": -1})", "", "", "", tutorial, "", {partly}, "", "Inventory: expected an object", ""},
      {R"({"GameProgress": []})", "", "", "", tutorial, "", {partly}, "", "GameProgress: expected an object", ""},
      {R"({"Inventory": {"Money": 1250, "Items": {"ItemId": "Pistol"}}})", "", "", "", tutorial, "", {partly}, "",
       "Inventory.Items: expected a list", ""},
      {R"({"Inventory": {"Money": "x", "Items": [null]}, "GameProgress": null})", "", "", "", tutorial, "", {partly}, "",
       "Inventory.Items[0]: expected an object with the fields of InventoryItem, not null", ""},
      // An object of none of a record's fields is another thing, not that record with every field left out.
      {R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true, "Items": [{"Shade": "teal"}]},
          "GameProgress": {"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed": true}})", "", "", "",
       "MainMenuState", "1250", {partly, ""}, "1350",
       R"(Inventory.Items[0]: expected an object with the fields of InventoryItem, not {"Shade")",
       R"(gzip -dc < GameProgress.json | grep -q '"Items":\[\]')"},
      {R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true}, "GameProgress": {"FirstBattleTutorialPassed":
          true, "RobotAssemblyTutorialPassed": true, "RadiationZone": {"a": 1}}})", "", "", "", "MainMenuState",
       "1250", {partly, ""}, "1350",
       "GameProgress.RadiationZone: expected an object with the fields of CampaignProgressData", ""},
      {R"({"Shade": "teal"})", "", "", "", tutorial, "", {afresh}, "", "It is JSON, but holds nothing of a save", ""},
      // A record of a list without a usable key would stand for another, or for nothing, and is left out.
      {R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true, "Items": [{"ItemId": "PilotSuit", "Equipped":
          true}, {"Rarity": 100}, {"ItemId": "", "Rarity": 100}], "Upgrades": [{"ItemCategory": 9, "Owner": 0, "Level":
          9}, {"Owner": 0, "Level": 9}, {"ItemCategory": 0, "Owner": "Human", "Level": 9}, {"ItemCategory": 0, "Owner":
          0, "Level": 2}], "RobotSkills": [{"SkillsUnlocked": 3}]}, "GameProgress": {"FirstBattleTutorialPassed": true,
          "RobotAssemblyTutorialPassed": true}, "DialogData": {"Characters": [{"Memories": ["We met."]}]}})", "", "", "",
       "MainMenuState", "1250", {partly, ""}, "1350",
       R"(Inventory.Upgrades[0]: expected an object with the fields of InventoryItemTypeUpgrades and a usable "ItemCategory")",
       R"(gzip -dc < GameProgress.json | grep -q '"Items":\[{"ItemId":"PilotSuit"[^]]*}\]' && ! gzip -dc <)"
       R"( GameProgress.json | grep -q -e '"ItemId":""' -e '"Level":9' -e '"SkillsUnlocked":3' -e 'We met')"},
      // Nor is one whose key an earlier record of its list holds, for that one is found first.
      {R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true, "Upgrades": [{"ItemCategory": 0, "Owner": 0,
          "Level": 2}, {"ItemCategory": 0, "Owner": 1, "Level": 2}, {"ItemCategory": 0, "Owner": 0, "Level": 9}],
          "RobotSkills": [{"SkillTreeId": "SkillRowEyes", "SkillsUnlocked": 1}, {"SkillTreeId": "SkillRowEyes",
          "SkillsUnlocked": 3}]}, "GameProgress": {"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed":
          true}, "DialogData": {"Characters": [{"CharacterId": "Robot"}, {"CharacterId": "Robot", "Memories":
          ["We met."]}]}})", "", "", "", "MainMenuState", "1250", {partly, ""}, "1350",
       R"(Inventory.Upgrades: expected records that each hold a key of their own, not {"ItemCategory":0,"Owner":0)",
       R"(gzip -dc < GameProgress.json | grep -q '"ItemCategory":0,"Owner":1' && ! gzip -dc < GameProgress.json |)"
       R"( grep -q -e '"Level":9' -e '"SkillsUnlocked":3' -e 'We met')"},
      // A damaged save that cannot be kept aside yet, as on a full disk, is kept at the next save that can be made.
      {save("1250", "null"), "mkdir GameProgress.json.damaged.new", "", "rmdir GameProgress.json.damaged.new",
       "MainMenuState", "1250", {notSaved + "The damaged save cannot be kept aside: Is a directory" + trying, "", savedAgain},
       "1450", chapters, "gzip -dc < GameProgress.json.damaged | grep -q null && test ! -e GameProgress.json.damaged2",
       1, {true, false}},
      // clang-format on
  };
  for (const Case& it : cases) {
    SCOPED_TRACE(it.save + " " + it.before + it.during);
    std::filesystem::remove_all(data.Path());
    data.Write(SaveFileService::SaveFileName, Quillfen::Storage::Persistent::Gzip(it.save));
    Shell(it.before);
    errors.clear();

    Start();
    Arrive(it.screen);
    EXPECT_FALSE(game->Service<Quillfen::Identity::InstallationTokenProvider>().GetToken().Token.empty());
    std::vector<std::string> notices{Notice()};
    std::vector<bool> signs;
    if (it.before.empty() && (notices[0] == afresh || notices[0] == partly)) {
      // Kept as it was, for whoever can mend it, and not overwritten by what the game goes on with.
      EXPECT_EQ(Quillfen::Storage::Persistent::Gunzip(data.Read("GameProgress.json.damaged")), it.save);
    }
    if (!it.money.empty()) {
      EXPECT_TRUE(Shows(it.money)) << testing::PrintToString(Testing::VisibleTexts());
      game->Wait(6);  // Until any notice of the start has gone.
      Shell(it.during);
      game->Run(it.play);
      const auto win = [&] {
        notices.push_back(WinAndCommit());
        if (it.signs.empty()) return;
        game->Wait(6);
        signs.push_back(Shows("NOT SAVED") && Notice().empty());
      };
      for (int i = 0; i < it.failingWins; ++i) win();
      if (!it.repair.empty()) {
        Shell(it.repair);
        win();
      }
      Start();
      Arrive("MainMenuState");
      EXPECT_TRUE(Shows(it.moneyAfterRestart)) << testing::PrintToString(Testing::VisibleTexts());
    }
    EXPECT_EQ(notices, it.notices);
    EXPECT_EQ(signs, it.signs);
    Stop();
    Shell(it.after);
    if (it.error.empty()) {
      EXPECT_THAT(errors, IsEmpty());
    } else {
      EXPECT_THAT(errors, Contains(HasSubstr(it.error)));
    }
    EXPECT_THAT(errors,
                Not(Contains(HasSubstr(it.money.empty() ? "nothing is saved until it can be" : "cannot be used"))));
  }
}

// Unlike a folder that cannot be written, which the table starts on.
TEST_F(DamagedData, OnlyASecondCopyIsKeptOutOfTheDataFolder) {
  Start();
  EXPECT_THROW(Engine::DataFolderLock{data.Path()}, Engine::IoError);
  Stop();
  EXPECT_NO_THROW(Engine::DataFolderLock{data.Path()});
}

}  // namespace
