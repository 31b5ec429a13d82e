#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>
#include <thread>

#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rasteriser.h"
#include "playtest/Battle.h"
#include "playtest/Playtest.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/Codecs.h"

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
    game.emplace(HostSetup{.dataFolder = data.Path(), .size = {1920, 1080}});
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
