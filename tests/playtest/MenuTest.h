#pragma once

#include <optional>

#include "gmock/gmock.h"

#include "playtest/Playtest.h"
#include "shell/savefile/SaveFileService.h"
#include "support/Interface.h"

namespace Testing {

/// A player who has passed both tutorials, in the main menu.
class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    game.emplace(setup);
    game->Until("GameplayState");
    Save().GameProgress.FirstBattleTutorialPassed = true;
    Save().GameProgress.RobotAssemblyTutorialPassed = true;
    CommitAndRestart();
  }

  ~MenuTest() override { Stop(); }

  Feature::SaveFile::SaveFileData& Save() { return game->Service<Feature::SaveFile::SaveFileService>().SaveData(); }

  /// What has not been committed is lost.
  void Restart(std::string_view first = "MainMenuState") {
    Stop();
    game.emplace(setup);
    Arrive(first);
  }

  void CommitAndRestart(std::string_view first = "MainMenuState") {
    game->Await(game->Service<Feature::SaveFile::SaveFileService>().Commit());
    Restart(first);
  }

  /// Waits for the state, and for the loading screen to lift from it.
  void Arrive(std::string_view state) {
    game->Until(state);
    game->Wait(1.5);
  }

  /// Waits for whatever opens or closes.
  void Press(std::string_view label) {
    ASSERT_TRUE(Tap(*game, label)) << label << " is not among " << testing::PrintToString(VisibleTexts());
    game->Wait(0.8);
  }

  static bool Shows(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

  TempFolder dataFolder;
  HostSetup setup{.dataFolder = dataFolder.Path()};
  std::optional<Playtest> game;

 private:
  void Stop() {
    game->Close();
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    game.reset();
  }
};

}  // namespace Testing
