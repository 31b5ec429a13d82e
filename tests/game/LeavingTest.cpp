#include <functional>

#include "battle/flow/GameplayContext.h"
#include "battle/input/InputHandler.h"
#include "battle/joystick/JoyStick.h"
#include "battle/waves/CapsulesSpawner.h"
#include "debug/menu/OverlayDebugMenu.h"
#include "dialogs/model/DialogService.h"
#include "engine/assets/Fields.h"
#include "engine/core/Json.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/ScreenTour.h"
#include "workshop/inventory/InventoryConfigService.h"

namespace Testing {
namespace {

/// A way out of a popup or a screen, and a button of it whose place a hasty finger taps as it goes.
struct WayOut {
  const char* name;
  /// Sets the save up before a restart.
  std::function<void(Feature::SaveFile::SaveFileData&)> prepare;
  /// Goes there from the main menu, pressing these; "card ID" picks an item in a list, and "rewards" and "dialog"
  /// leave a battle for those screens.
  std::vector<std::string> into;
  const char* out;
  const char* spot;
  /// Goes to the screen left behind, from the main menu of a fresh start; none where it cannot be seen again.
  std::optional<std::vector<std::string>> behind;
  /// Shown once it has gone.
  std::function<std::string(Feature::Dialogs::DialogService&)> then;
  /// Played in the development build, whose overlay opens over the screen once the buttons have been found: the way
  /// out is then a tap beside its columns.
  bool isUnderOverlay = false;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class Leaving : public ScreenTour, public testing::WithParamInterface<std::tuple<WayOut, int>> {
 protected:
  Leaving() {
    for (const auto& page :
         game->Service<Feature::Inventory::InventoryConfigService>().Config().RobotSkillTree->Pages) {
      for (const auto& row : page->Rows) {
        Inventory().GetRobotSkillsUnlockedInfo(row->ID()).SkillsUnlocked = static_cast<int>(row->Skills.size());
      }
    }
    CommitAndRestart();
  }

  /// All that is saved but the session's clock.
  std::string Saved() {
    const auto& save = MenuTest::Save();
    return Engine::ToJson(save.AppSettings).Dump() + Engine::ToJson(save.Inventory).Dump() +
           Engine::ToJson(save.GameProgress).Dump() + Engine::ToJson(save.DialogData).Dump();
  }

  /// The control with that text or object name.
  static VisibleControl Spot(std::string_view label) {
    for (const VisibleControl& control : VisibleControls()) {
      if (control.object->Name() == label || std::ranges::count(control.texts, label) > 0) return control;
    }
    throw CommandError(Engine::Format("no control \"{0}\" is visible", label));
  }

  /// What the screen shows once its numbers have stopped counting.
  std::vector<std::string> Settled() {
    game->Wait(1.5);
    return VisibleTexts();
  }
};

const WayOut kWaysOut[] = {
    {"ItemDetails", {}, {"Gear", "HumanRangedWeapon", "card Railgun"}, "Close", "Equip", {{"Gear"}}},
    {"ItemDetailsBackground", {}, {"Gear", "HumanRangedWeapon", "card Railgun"}, "Background", "Equip", {{"Gear"}}},
    {"GearFusing", {}, {"Gear", "FuseButton"}, "Close", "FuseRow", {{"Gear"}}},
    {"ModuleDetails",
     {},
     {"Robot Brain", "AI Modules", "Slot1", "card GrudgeList"},
     "Close",
     "Equip",
     {{"Robot Brain", "AI Modules"}}},
    {"ModuleFusing",
     {},
     {"Robot Brain", "AI Modules", "FuseButton"},
     "Close",
     "FuseRow",
     {{"Robot Brain", "AI Modules"}}},
    {"Settings", {}, {"Settings"}, "Close", "Sound: On", {{}}},
    {"AiManifesto", {}, {"Settings", "AI manifesto"}, "Close", "Close", {{"Settings"}}},
    {"GearScreen", {}, {"Gear"}, "Back", "Back", {{}}},
    {"BrainScreen", {}, {"Robot Brain"}, "Back", "Back", {{}}},
    {"NewChapter",
     [](Feature::SaveFile::SaveFileData& save) { save.GameProgress.MainCampaign.ChaptersComplete = 1; },
     {},
     "Close",
     "Close",
     {{}}},
    {"RewardsPage", {}, {"rewards"}, "CONTINUE", "CONTINUE", {}, [](auto&) { return "INTELLIGENCE POINTS"; }},
    {"RewardsScreen", {}, {"rewards 1"}, "CONTINUE", "CONTINUE", {{}}},
    {"DialogAnswer",
     {},
     {"dialog"},
     "Answer1",
     "Answer2",
     {},
     [](Feature::Dialogs::DialogService& talk) {
       return talk.Config()
           .Conversations.RobotTutorialConversations.at(0)
           ->ConversationType.PredefinedOption1.FinalMessage;
     }},
    {"DialogEnd", {}, {"dialog", "Answer1"}, "Continue", "Continue", {{}}},
    {"TowerScreen",
     [](Feature::SaveFile::SaveFileData& save) {
       save.GameProgress.MainCampaign.ChaptersComplete = 1;
       save.GameProgress.MainCampaign.NewChapterPopupShownIndex = 1;
     },
     {"PLAY", "CLIMB"},
     "Back",
     "Back",
     {{"PLAY"}}},
    {"DevelopmentOverlay", {}, {}, "PLAY", "PLAY", {{}}, {}, true},
};

TEST_P(Leaving, ATapJustAfterwardsWhereAButtonWasPressesNothing) {
  const auto& [way, frames] = GetParam();
  if (way.isUnderOverlay) {
    setup.isDevelopmentBuild = true;
    Restart();
  }
  if (way.prepare) {
    way.prepare(Save());
    CommitAndRestart();
  }
  Go(way.into);
  const Engine::Vector2 spot = Spot(way.spot).point;
  const Engine::Vector2 out = Spot(way.out).point;
  if (way.isUnderOverlay) {
    PressKey(*game, *Engine::KeyFromName("F1"));
    game->Wait(1);
    ASSERT_TRUE(Engine::Scene::Current().Find<Quillfen::DebugMenu::Implementation::OverlayDebugMenu>()->IsVisible());
  }
  TapAt(*game, out);
  const std::string before = Saved();
  game->RunFrames(frames - 1);
  TapAt(*game, spot);

  const std::vector<std::string> shown = Settled();
  EXPECT_EQ(Saved(), before);
  if (way.then) EXPECT_THAT(shown, testing::Contains(way.then(game->Service<Feature::Dialogs::DialogService>())));
  if (!way.behind) return;
  const std::string state = game->State();
  Restart();
  Go(*way.behind);
  EXPECT_EQ(game->State(), state);
  EXPECT_EQ(Settled(), shown) << "the screen left behind shows what the save does not hold";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, Leaving, testing::Combine(testing::ValuesIn(kWaysOut), testing::Values(1, 3, 10)),
                         [](const testing::TestParamInfo<std::tuple<WayOut, int>>& info) {
                           return std::get<0>(info.param).name + std::string("Within") +
                                  std::to_string(std::get<1>(info.param)) + "Frames";
                         });

/// Nothing keeps fingers from a battle that has just come.
class BattleArrival : public MenuTest {};

TEST_F(BattleArrival, TheStickAnswersTheFirstFingerThatReachesIt) {
  Press("PLAY");
  Press("FIGHT");
  const Engine::Vector2 stick{Engine::Screen::Size().x * 0.2f, Engine::Screen::Size().y * 0.3f};
  ASSERT_TRUE(game->WaitUntil([&] {
    const Engine::Ref<Engine::SceneObject> target = Engine::EventSystem::PressTargetAt(stick);
    return target && target->GetComponent<Quillfen::Joystick::JoyStick>();
  })) << "the stick is not where a thumb rests";
  Engine::InputFeed::TouchDown(0, stick);
  game->RunFrame();
  Engine::InputFeed::TouchMove(0, stick + Engine::Vector2{0, 200});
  game->RunFrame();
  const auto battle = Engine::Scene::Current().Find<Feature::Gameplay::CapsulesSpawner>()->Context();
  EXPECT_GT(battle->GetInputHandler()->Direction().y, 0.5f);
  Engine::InputFeed::TouchUp(0, stick);
  game->RunFrame();
}

}  // namespace
}  // namespace Testing
