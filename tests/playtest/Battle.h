#pragma once

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/flow/GameplayState.h"
#include "playtest/Playtest.h"

namespace Testing {

/// The whole game, with battles of the test's own choosing in place of the tutorial. They run beside the root state
/// machine, so the game goes nowhere when one ends: the results are only noted.
class Battle : public Playtest {
 public:
  using Payload = std::shared_ptr<Feature::Gameplay::Configs::GameplayStatePayload>;
  using Character = Feature::Gameplay::Character;

  explicit Battle(HostSetup setup = {});
  ~Battle() { Leave(); }

  /// The first mission, with the starting gear.
  Payload MissionPayload();
  /// Leaves the last battle, and loads and runs this one.
  void StartBattle(Payload payload);
  /// The same with no capsule ever opening, so that the test chooses the enemies and nobody wins.
  void StartQuietBattle(Payload payload);
  void StartQuietBattle() { StartQuietBattle(MissionPayload()); }
  /// Only begins the loading.
  Engine::Task<> Enter(Payload payload);
  void Leave();

  Feature::Gameplay::GameplayContext& BattleContext() const { return *_state->Context(); }
  Character& Human() const;
  Character& Robot() const;
  const std::vector<Feature::Gameplay::SimulationResult>& Results() const { return _handler->results; }

  /// One of the mission's first kind of enemy that neither moves nor attacks.
  Character& SpawnDummy(Engine::Vector2 position);
  static void Kill(Character& target, Engine::Ref<Character> killer = {});

 private:
  struct ResultRecorder final : Feature::Gameplay::IGameplayCompletionHandler {
    void OnGameplayStarted() override {}
    void OnGameplayCompleted(Feature::Gameplay::SimulationResult result) override { results.push_back(result); }

    std::vector<Feature::Gameplay::SimulationResult> results;
  };

  std::shared_ptr<ResultRecorder> _handler;
  std::shared_ptr<Feature::Gameplay::GameplayState> _state;
};

}  // namespace Testing
