/*
 * Starts the whole game on a given save and checks what the player meets first: the opening
 * screen, the loading screen over it, and the settings applied. A test may start the game several
 * times; each start closes the running game first, while the data folder lasts for the whole test.
 * Closing also expects that the game reported no errors, so every test checks that as well.
 */
#include <gmock/gmock.h>

#include "campaign/composer/GameplayPayloadComposer.h"
#include "debug/menu/OverlayDebugMenu.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "playtest/Playtest.h"
#include "shell/bootstrap/FirstBattleTutorialCompletionHandler.h"
#include "shell/entry/ApplicationEntryPoint.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/navigation/MainCanvas.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/Codecs.h"

namespace {

using namespace Engine;
using Feature::Loading::LoadingScreen;
using Feature::SaveFile::SaveFileService;
using Quillfen::DebugMenu::Implementation::OverlayDebugMenu;

constexpr char kPastFirstBattle[] = R"({"GameProgress": {"FirstBattleTutorialPassed": true}})";
constexpr char kPastTutorials[] =
    R"({"GameProgress": {"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed": true}})";

/// The whole game, started on a save of the test's choosing.
class Bootstrap : public testing::Test {
 protected:
  void TearDown() override { Close(); }

  void Start(std::string_view save, bool isDevelopmentBuild = false) {
    // The old game has to be gone before the save is written, or its shutdown could still write
    // over the new file.
    Close();
    // An empty text writes nothing. On a fresh folder that means a new player; on a later start
    // the game finds whatever the previous run left there.
    if (!save.empty()) _data.Write(SaveFileService::SaveFileName, Quillfen::Storage::Persistent::Gzip(save));
    game.emplace(Testing::HostSetup{.dataFolder = _data.Path(), .isDevelopmentBuild = isDevelopmentBuild});
  }

  static Ref<LoadingScreen> Loading() { return Scene::Current().Find<LoadingScreen>(); }
  // Judged by the canvas being enabled and not by its opacity, so a screen that is still fading
  // counts as up. The helpers below do not check for null and need a loading screen in the scene.
  static bool IsLoadingScreenUp() { return Loading() && Loading()->GetComponent<Canvas>()->IsEnabled(); }
  static float LoadingAlpha() { return Loading()->GetComponent<CanvasGroup>()->Alpha(); }
  static std::string Tip() { return Loading()->GetSceneObject().Find("TipText")->GetComponent<Text>()->GetText(); }
  static bool ShowsLogo() {
    const auto picture = Loading()->GetSceneObject().Find("TipImage")->GetComponent<Image>();
    return picture->GetSprite() == LoadAsset<Sprite>("LoadingLogo");
  }

  /// Answers whether the loading screen was up in any frame on the way.
  bool IsCoveredOnTheWayTo(std::string_view state) {
    // Gathered inside the wait's condition, before the state is compared, so the check that finds
    // the state reached counts too. A timeout is recorded as a failure, but the function still
    // returns what it saw.
    bool wasUp = false;
    EXPECT_TRUE(game->WaitUntil(
        [&] {
          wasUp |= IsLoadingScreenUp();
          return game->State() == state;
        },
        10))
        << state << " did not come; the game is in " << game->State();
    return wasUp;
  }

  std::optional<Testing::Playtest> game;

 private:
  void Close() {
    if (!game) return;
    game->Close();
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    game.reset();
  }

  Testing::TempFolder _data;
};

TEST_F(Bootstrap, TheSaveChoosesTheFirstScreenAndOnlyABattleIsCovered) {
  // The second save has passed the robot assembly but not the first battle, and still leads to the
  // battle: the earlier tutorial takes precedence.
  const std::pair<std::string, std::string> routes[] = {
      {"", "GameplayState"},
      {R"({"GameProgress": {"RobotAssemblyTutorialPassed": true}})", "GameplayState"},
      {kPastFirstBattle, "TutorialRobotAssemblyState"},
      {kPastTutorials, "MainMenuState"},
  };
  for (const auto& [save, state] : routes) {
    Start(save);
    // The comparison on the right is the expected answer: true for the two routes into a battle,
    // false for the other two.
    EXPECT_EQ(IsCoveredOnTheWayTo(state), state == "GameplayState") << save;
    EXPECT_FALSE(Scene::Current().Find<Feature::UI::SplashScreen>());
    // Inactive objects are included, so that a menu which is merely hidden would be found as well.
    EXPECT_FALSE(Scene::Current().Find<OverlayDebugMenu>(IncludeInactive::Yes));
  }
}

TEST_F(Bootstrap, EvenALostFirstBattleLeadsOnAndIsRememberedIfTheWindowClosesAtOnce) {
  Start("");
  game->Until("GameplayState");
  // Called directly with a default result, so that the test need not play the battle.
  Feature::Bootstrap::FirstBattleTutorialCompletionHandler(game->Context(), game->Navigation()).OnGameplayCompleted({});
  // Closes the game with no wait in between, and writes no save of its own. The assembly tutorial
  // can follow only if the handler's progress was already stored.
  Start("");
  game->Until("TutorialRobotAssemblyState");
}

TEST_F(Bootstrap, TheSavedSwitchesAreApplied) {
  Start(R"({"AppSettings": {"IsSoundEnabled": false, "IsHapticEnabled": false}})");
  game->Until("GameplayState");
  // The sound switch mutes effects and interface but leaves music alone, as the save says nothing
  // about music.
  EXPECT_TRUE(Audio::IsMuted(AudioTrack::Effects));
  EXPECT_TRUE(Audio::IsMuted(AudioTrack::Interface));
  EXPECT_FALSE(Audio::IsMuted(AudioTrack::Music));
  EXPECT_FALSE(Audio::AreHapticsEnabled());
}

TEST_F(Bootstrap, TheServicesCanBeComposedAgainBesideTheRunningOnes) {
  Start(kPastTutorials);
  game->Until("MainMenuState");
  // Kept so that its address can be compared later: validation must not replace the service that
  // the running game uses.
  const SaveFileService& save = game->Service<SaveFileService>();
  std::vector<std::string> lines;
  {
    // The observer lives only in this block, so the lines are those logged during the validation.
    const Log::Observer observer([&](LogKind, std::string_view line) { lines.emplace_back(line); });
    Scene::Current().Find<Feature::Implementations::Main::ApplicationEntryPoint>()->ValidateRootContext();
  }
  EXPECT_THAT(lines, testing::Contains("Context is valid!"));
  EXPECT_EQ(&game->Service<SaveFileService>(), &save);
  game->Until("MainMenuState");
}

TEST_F(Bootstrap, ANewPlayerSeesTheLogoForTwoSecondsBeforeTheBattleRuns) {
  Start("");
  ASSERT_TRUE(game->WaitUntil(IsLoadingScreenUp));
  const float appeared = Clock::RealTime();
  // The screen has only just appeared and is still fading in; by 1.9 seconds it must be fully
  // opaque.
  EXPECT_LT(LoadingAlpha(), 0.5f);
  EXPECT_TRUE(ShowsLogo());
  EXPECT_EQ(Tip(), "");
  game->Wait(1.9);
  EXPECT_EQ(LoadingAlpha(), 1);

  game->Until("GameplayState");
  // About 1.9 of the 2.3 seconds have passed in the wait above, so the battle has to run roughly
  // 0.4 seconds after it.
  EXPECT_NEAR(Clock::RealTime() - appeared, 2.3f, 0.1f);
  EXPECT_FALSE(IsLoadingScreenUp());
}

TEST_F(Bootstrap, ALaterBattleIsCoveredByATipAndLeavingItByNothing) {
  Start(kPastTutorials);
  game->Until("MainMenuState");
  const auto payload = game->Service<Feature::Composer::GameplayPayloadComposer>().TutorialMissionPayload();
  // The payload gets a handler bound to this game, and the test calls it below to leave the battle
  // without fighting it. With both tutorials passed, it leads to the main menu.
  payload->CompletionHandler =
      std::make_shared<Feature::Bootstrap::FirstBattleTutorialCompletionHandler>(game->Context(), game->Navigation());
  game->Navigation().MoveToCoreGameplay(payload);
  EXPECT_TRUE(IsCoveredOnTheWayTo("GameplayState"));
  EXPECT_FALSE(ShowsLogo());
  EXPECT_NE(Tip(), "");

  payload->CompletionHandler->OnGameplayCompleted({});
  EXPECT_FALSE(IsCoveredOnTheWayTo("MainMenuState"));
}

TEST_F(Bootstrap, OnlyADevelopmentBuildGoesWhereTheScreenDoesNotLead) {
  Start(kPastTutorials);
  game->Until("MainMenuState");
  // The move is refused with an exception, and the check after it makes sure that the refusal left
  // the current state running.
  EXPECT_THROW(game->Navigation().MoveToTutorialRobotAssembly(), ArgumentError);
  EXPECT_EQ(game->State(), "MainMenuState");

  // The same save again, so the build flag alone accounts for the different outcome.
  Start(kPastTutorials, true);
  game->Until("MainMenuState");
  EXPECT_TRUE(Scene::Current().Find<OverlayDebugMenu>(IncludeInactive::Yes));
  game->Navigation().MoveToTutorialRobotAssembly();
  game->Until("TutorialRobotAssemblyState");
}

}  // namespace
