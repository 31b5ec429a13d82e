#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>
#include <string>
#include <thread>
#include <unordered_set>

#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/modes/CampaignMissionCompletionHandler.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Transform.h"
#include "framework/tracking/MonoTracker.h"
#include "playtest/Battle.h"
#include "playtest/Playtest.h"
#include "shell/navigation/MainCanvas.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/Codecs.h"
#include "support/Interface.h"
#include "workshop/inventory/InventoryService.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr int kBattleFrames = 1800;
constexpr char kPastTutorials[] =
    R"({"GameProgress": {"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed": true}})";

/// A returning player's game.
struct ReturningGame {
  ReturningGame() {
    data.Write(Feature::SaveFile::SaveFileService::SaveFileName, Quillfen::Storage::Persistent::Gzip(kPastTutorials));
    game.emplace(HostSetup{.dataFolder = data.Path(), .size = {1920, 1080}, .checksContent = true});
  }

  TempFolder data;
  std::optional<Playtest> game;
};

void StartLongBattle(Playtest& game) {
  LeaveBattle(game);
  StartBattle(game, game.Service<Feature::Composer::GameplayPayloadComposer>().GetMainCampaignMissionPayload(0, 4));
}

double HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The work of a start, up to the menu's first frame. The logo's least time passes on the virtual clock.
void StartToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<ReturningGame> started(std::in_place);
    started->game->Until("MainMenuState");
    Graphics::Current().BuildFrame();
    state.PauseTiming();
    started.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StartToMainMenu)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Runs a frame and builds it as a window would, with a worker that keeps up.
void ShowFrame(Playtest& game) {
  Graphics& graphics = Graphics::Current();
  game.RunFrame();
  graphics.BuildFrame();
  while (graphics.IsPreparing()) std::this_thread::yield();
}

/// Half a minute of the first chapter's last mission, drawn. `late_pictures` is how many resolutions the worker is
/// asked for once the battle runs, and `missing_pictures` how often there was none of that picture to show meanwhile.
void BattlePictures(benchmark::State& state) {
  ReturningGame started;
  Playtest& game = *started.game;
  Rasteriser& rasteriser = Graphics::Current().GetRasteriser();
  rasteriser.StartWorker();
  double late = 0;
  double missing = 0;
  for (auto _ : state) {
    StartLongBattle(game);
    ShowFrame(game);
    const int ordersBefore = rasteriser.OrderCount();
    const int missesBefore = rasteriser.MissCount();
    for (int frame = 0; frame < kBattleFrames; ++frame) ShowFrame(game);
    late += rasteriser.OrderCount() - ordersBefore;
    missing += rasteriser.MissCount() - missesBefore;
  }
  state.counters["late_pictures"] = {late, benchmark::Counter::kAvgIterations};
  state.counters["missing_pictures"] = {missing, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattlePictures)->Iterations(4)->Unit(benchmark::kMillisecond);

/// The main screens and popups, opened in turn by taps as a player would. `late_NAME` is how many resolutions the
/// worker is asked for once what the tap opens is on the screen, over the next second and a half.
void ScreenPictures(benchmark::State& state) {
  constexpr int kShownFrames = 90;
  struct Step {
    const char* name;
    const char* tap;
  };
  // An empty tap is the back key.
  constexpr Step kSteps[] = {{"inventory", "Gear"},
                             {"item_details", "HumanRangedWeapon"},
                             {"", ""},
                             {"fuse", "FuseButton"},
                             {"fuse_result", "FuseRow"},
                             {"", ""},
                             {"", ""},
                             {"", ""},
                             {"mode_selection", "PLAY"},
                             {"mode_info", "Info"}};
  for (auto _ : state) {
    ReturningGame started;
    Playtest& game = *started.game;
    Rasteriser& rasteriser = Graphics::Current().GetRasteriser();
    rasteriser.StartWorker();
    game.Until("MainMenuState");
    // Copies enough to fuse.
    auto& owned = game.Service<Feature::Inventory::InventoryService>().GetInventoryData().Items;
    const Feature::Inventory::InventoryItem railgun{"Railgun"};
    for (int copy = 0; copy < 3; ++copy) owned.push_back(std::make_shared<Feature::Inventory::InventoryItem>(railgun));
    for (int frame = 0; frame < kShownFrames; ++frame) ShowFrame(game);
    const Transform& screens =
        *game.Context().Require<Common::MonoTracker>().Get<Feature::UI::MainCanvas>()->MainParent();
    for (const Step& step : kSteps) {
      std::unordered_set<const SceneObject*> before;
      for (const auto& child : screens.GetSceneObject().Children()) before.insert(child.get());
      const auto isOpen = [&] {
        for (const auto& child : screens.GetSceneObject().Children()) {
          if (!before.contains(child.get())) return true;
        }
        return false;
      };
      if (!*step.tap) {
        PressKey(game, Key::Escape);
      } else if (!Tap(game, step.tap)) {
        state.SkipWithError((std::string("nothing to tap: ") + step.tap).c_str());
      }
      // What the tap opens may wait for its loading; the count starts before the frame that first draws it.
      for (int frame = 0; *step.name && !isOpen() && frame < 10 * kShownFrames; ++frame) {
        game.RunFrame();
        if (isOpen()) break;
        Graphics::Current().BuildFrame();
        while (Graphics::Current().IsPreparing()) std::this_thread::yield();
      }
      const int ordersBefore = rasteriser.OrderCount();
      for (int frame = 0; frame < kShownFrames; ++frame) ShowFrame(game);
      if (*step.name) state.counters[std::string("late_") + step.name] = rasteriser.OrderCount() - ordersBefore;
    }
    // A won first mission, and every page of its rewards.
    PressKey(game, Key::Escape);
    for (int frame = 0; frame < kShownFrames; ++frame) ShowFrame(game);
    if (!Tap(game, "FIGHT")) state.SkipWithError("nothing to tap: FIGHT");
    for (int frame = 0; game.State() != "GameplayState" && frame < 100 * kShownFrames; ++frame) ShowFrame(game);
    const auto stats = std::make_shared<Feature::Gameplay::SimulationStats>();
    std::make_shared<Feature::Modes::CampaignMissionCompletionHandler>(game.Context(), game.Navigation(),
                                                                       Feature::Missions::GameMode::Mission,
                                                                       Feature::Missions::CampaignLevelId{0, 0})
        ->OnGameplayCompleted({Feature::Gameplay::SimulationResultType::Victory, stats});
    for (int frame = 0; game.State() != "RewardsScreenState" && frame < 100 * kShownFrames; ++frame) {
      game.RunFrame();
      if (game.State() == "RewardsScreenState") break;
      Graphics::Current().BuildFrame();
      while (Graphics::Current().IsPreparing()) std::this_thread::yield();
    }
    const int ordersBefore = rasteriser.OrderCount();
    // Until the menu begins to load.
    for (int frame = 1; game.State() == "RewardsScreenState"; ++frame) {
      ShowFrame(game);
      if (frame % kShownFrames == 0 && !Tap(game, "CONTINUE")) break;
    }
    state.counters["late_rewards"] = rasteriser.OrderCount() - ordersBefore;
  }
}
BENCHMARK(ScreenPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

/// `heap_growth` is the bytes that a battle leaves behind, once the first few have filled the pools. With 1 the battles
/// are drawn as in a window.
void BattleAfterBattle(benchmark::State& state) {
  constexpr int kWarmUpBattles = 5;
  const bool isDrawn = state.range(0) != 0;
  ReturningGame started;
  Playtest& game = *started.game;
  if (isDrawn) Graphics::Current().GetRasteriser().StartWorker();
  const auto playBattle = [&] {
    StartLongBattle(game);
    for (int frame = 0; frame < kBattleFrames; ++frame) isDrawn ? ShowFrame(game) : game.RunFrame();
    LeaveBattle(game);
    if (isDrawn) ShowFrame(game);
  };
  for (int i = 0; i < kWarmUpBattles; ++i) playBattle();

  const double before = HeapBytes();
  for (auto _ : state) playBattle();
  state.counters["heap"] = HeapBytes();
  state.counters["heap_growth"] = {HeapBytes() - before, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleAfterBattle)->Arg(0)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleAfterBattle)->Arg(1)->Iterations(18)->Unit(benchmark::kMillisecond);

}  // namespace
