#pragma once

#include "battle/flow/GameplayContext.h"
#include "engine/async/Task.h"
#include "playtest/Playtest.h"

namespace Testing {

using BattlePayload = std::shared_ptr<Feature::Gameplay::Configs::GameplayStatePayload>;

// A battle of the test's own choosing, in place of whatever the game shows. It runs beside the root state machine, so
// the game goes nowhere when it ends, unless the payload's own completion handler takes it there.

/// Leaves the last battle, and loads and runs this one.
Feature::Gameplay::GameplayContext& StartBattle(Playtest& game, BattlePayload payload);
/// Only begins the loading.
Engine::Task<> EnterBattle(Playtest& game, BattlePayload payload);
/// Disposes of the battle, or of the screen that the game started with.
void LeaveBattle(Playtest& game);

/// Notes a battle's results.
struct ResultRecorder final : Feature::Gameplay::IGameplayCompletionHandler {
  void OnGameplayStarted() override {}
  void OnGameplayCompleted(Feature::Gameplay::SimulationResult result) override { results.push_back(result); }

  std::vector<Feature::Gameplay::SimulationResult> results;
};

}  // namespace Testing
