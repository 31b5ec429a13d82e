#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/Codecs.h"
#include "support/Interface.h"

namespace {

using Feature::SaveFile::SaveFileService;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kSave[] =
    R"({"Inventory": {"Money": 1250, "InitialResourcesGiven": true}, "GameProgress": {"FirstBattleTutorialPassed": true,
        "RobotAssemblyTutorialPassed": true}})";

/// The whole game on a data folder as a user's machine may leave it: left by a run as another user, with a folder
/// where a file belongs, on a disk that fills up, or with a save that some other program has written.
class DamagedData : public testing::Test {
 protected:
  void TearDown() override { Stop(); }

  void Start() {
    Stop();
    game.emplace(Testing::HostSetup{.dataFolder = data.Path()});
  }

  void Stop() {
    if (!game) return;
    game->Close();
    const std::vector<std::string> lines = game->TakeErrors();
    errors.insert(errors.end(), lines.begin(), lines.end());
    game.reset();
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
  std::optional<Testing::Playtest> game;
  std::vector<std::string> errors;
};

TEST_F(DamagedData, ThePlayerIsNeverLockedOutAndIsToldOfProgressThatIsNotSaved) {
  const std::string notSaved = "PROGRESS NOT SAVED / Cannot open GameProgress.json.";
  const std::string trying = ": Is a directory. The game saves again as soon as it can.";
  const std::string tempInTheWay = notSaved + "pertmp" + trying;
  const std::string journalInTheWay = notSaved + "per" + trying;
  const std::string savedAgain = "PROGRESS SAVED AGAIN / Everything up to now is saved.";
  const std::string tutorial = "GameplayState";
  const struct Case {
    std::string save;
    std::string before;  // Done to the data folder before the start.
    std::string during;  // After the first screen, before a win is committed.
    std::string repair;  // After that commit, before the next win's.
    std::string screen;
    std::string money;                 // On the menu at the start, and after the wins and a restart.
    std::vector<std::string> notices;  // After each commit.
    std::string moneyAfterRestart;
    std::string error;  // Among the lines of the log.
  } cases[] = {
      // clang-format off
      {kSave, "mkdir -p preferences/SecureStorage.json", "", "", "MainMenuState", "1250", {""}, "1350",
       "The preferences could not be stored"},
      {kSave, "mkdir GameProgress.json.pertmp", "", "", "MainMenuState", "1250", {tempInTheWay}, "1250",
       "GameProgress.json.pertmp: Is a directory"},
      {kSave, "mkdir GameProgress.json.per", "", "", "MainMenuState", "1250", {journalInTheWay}, "1250",
       "GameProgress.json.per: Is a directory"},
      {kSave, "", "mkdir GameProgress.json.pertmp", "rmdir GameProgress.json.pertmp", "MainMenuState", "1250",
       {tempInTheWay, savedAgain}, "1450", "GameProgress.json could not be saved"},
      {R"({"Inventory": -1})", "", "", "", tutorial, "", {}, "", "Inventory: expected an object"},
      {R"({"GameProgress": []})", "", "", "", tutorial, "", {}, "", "GameProgress: expected an object"},
      {R"({"Inventory": {"Money": 1250, "Items": {"ItemId": "Pistol"}}})", "", "", "", tutorial, "", {}, "",
       "Inventory.Items: expected a list"},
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
    if (it.money.empty()) {
      // Kept as it was, for whoever can mend it, and not overwritten by the fresh start.
      EXPECT_EQ(Quillfen::Storage::Persistent::Gunzip(data.Read("GameProgress.json.damaged")), it.save);
      EXPECT_EQ(Notice(), "");
    } else {
      EXPECT_TRUE(Shows(it.money)) << testing::PrintToString(Testing::VisibleTexts());
      Shell(it.during);
      std::vector<std::string> notices{WinAndCommit()};
      if (!it.repair.empty()) {
        Shell(it.repair);
        notices.push_back(WinAndCommit());
      }
      EXPECT_EQ(notices, it.notices);
      Start();
      Arrive("MainMenuState");
      EXPECT_TRUE(Shows(it.moneyAfterRestart)) << testing::PrintToString(Testing::VisibleTexts());
    }
    Stop();
    EXPECT_THAT(errors, Contains(HasSubstr(it.error)));
    EXPECT_THAT(errors, Not(Contains(HasSubstr(it.money.empty() ? "nothing will be saved" : "cannot be used"))));
  }
}

}  // namespace
