/*
 * Measures a sparring battle in four ways: whole frames, drawing alone, spawning one robot and
 * finding one path. Each benchmark first builds a Brawl, whose constructor fills the arena and
 * lets the battle run for a while, so that the timed loop starts in a settled fight. Custom
 * counters are differences between readings taken before and after the work.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "Allocations.h"
#include "battle/level/Level.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Sparring.h"

namespace {

using namespace Engine;
using namespace Testing;

/// Nobody dies, so the last frame is as busy as the first.
constexpr float kEndlessHealth = 1e9f;
constexpr double kWarmUpSeconds = 4;
constexpr int kFrames = 1200;

/// The human, the companion, and gunners and brawlers on both sides, in the widest arena.
struct Brawl {
  // The count includes the human and the companion, so the loop starts at 2. With 10 fighters it
  // adds eight robots, four to a side: 3, 6 and 9 are brawlers, and the even numbers are enemies.
  explicit Brawl(int fighters) {
    for (int i = 2; i < fighters; ++i) {
      Sparring::Description robot = battle.Enemy(i % 3 == 0 ? "SkinBrawler" : "SkinGunner");
      robot.Config.Health.MaxHealth = kEndlessHealth;
      battle.Spawn(robot, level.RandomFreePosition(), i % 2 == 0 ? Sparring::Team::Enemies : Sparring::Team::Player);
    }
    game.Wait(kWarmUpSeconds);
  }

  // The order of these members matters: the battle is built on the game, and the level is taken
  // from the battle.
  Playtest game{{.size = {1920, 1080}}};
  Sparring battle{game, "Mission1-5", [](Sparring::Payload& payload) {
                    payload.MainCharacterDescription->Config.Health.MaxHealth = kEndlessHealth;
                    payload.CompanionDescription->Config.Health.MaxHealth = kEndlessHealth;
                  }};
  const Feature::Gameplay::Level& level = *battle.Context().GetLevel();
};

/// `allocations` is the average of every frame. `quiet_allocations` adds up those of the frames in which nothing was
/// spawned and no path was looked for, which should make none: there are `quiet_frames` of them.
void BattleFrame(benchmark::State& state) {
  Brawl brawl(static_cast<int>(state.range(0)));
  const Scene& scene = Scene::Current();
  // Read after the brawl is built, so that its set-up and warm-up are left out of the totals.
  const std::int64_t allocations = AllocationCount();
  const double solverSeconds = Physics2D::SolverSeconds();
  std::int64_t quietAllocations = 0;
  int quietFrames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::int64_t allocationsBefore = AllocationCount();
    const std::uint64_t addsBefore = scene.AddCount();
    const int searchesBefore = brawl.level.PathSearchCount();
    brawl.game.RunFrame();
    // A frame is quiet only if both counters stood still; one spawn or one search leaves its
    // allocations out of the quiet sum.
    if (scene.AddCount() == addsBefore && brawl.level.PathSearchCount() == searchesBefore) {
      quietAllocations += AllocationCount() - allocationsBefore;
      ++quietFrames;
    }
  }

  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const auto allocated = static_cast<double>(AllocationCount() - allocations);
  // How many times longer the whole loop took than the solver: 6 seconds with 2 in the solver give
  // 3.
  state.counters["physics_ratio"] = elapsed.count() / (Physics2D::SolverSeconds() - solverSeconds);
  // The library divides this by the iterations, so 2400 allocations in 1200 frames show as 2.
  state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
  state.counters["quiet_allocations"] = static_cast<double>(quietAllocations);
  state.counters["quiet_frames"] = quietFrames;
}
// The argument is the number of fighters. Fixed iterations make each size play the same number of
// frames.
BENCHMARK(BattleFrame)->Arg(10)->Arg(40)->Arg(160)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BattleDraw(benchmark::State& state) {
  Brawl brawl(static_cast<int>(state.range(0)));
  Graphics& graphics = Graphics::Current();
  graphics.BuildFrame();  // Makes the pictures.
  double drawCalls = 0;
  for (auto _ : state) {
    // The simulation moves on with the clock stopped, so that only the building of the picture is
    // timed.
    state.PauseTiming();
    brawl.game.RunFrame();
    state.ResumeTiming();
    drawCalls += graphics.BuildFrame().drawCalls;
  }
  state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BattleDraw)->Arg(40)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void Spawn(benchmark::State& state) {
  Brawl brawl(2);
  const Sparring::Description gunner = brawl.battle.Enemy("SkinGunner");
  for (auto _ : state) {
    const Sparring::Fighter robot = brawl.battle.Spawn(gunner, brawl.level.RandomFreePosition());
    // Removing the robot is not timed, and it keeps the arena from filling up as the iterations go
    // on.
    state.PauseTiming();
    Destroy(robot->GetSceneObject());
    brawl.game.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(Spawn)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void FindPath(benchmark::State& state) {
  Brawl brawl(2);
  // One vector serves every search, so its capacity can be used again.
  std::vector<Vector2> path;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        brawl.level.FindPath(brawl.level.RandomFreePosition(), brawl.level.RandomFreePosition(), path));
  }
}
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);

}  // namespace
