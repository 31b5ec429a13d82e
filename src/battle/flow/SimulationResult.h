#pragma once

#include <memory>

namespace Feature::Gameplay {

enum class SimulationResultType { ManualExit = 0, Victory = 1, Defeat = 2 };

struct SimulationStats {
  int EnemiesKilledTotal() const { return EnemiesKilledByPlayer + EnemiesKilledByCompanion + EnemiesKilledByOther; }

  /// The sum of the killed enemies' reward weights.
  float EnemiesRewardMultiplier = 0;
  int EnemiesKilledByPlayer = 0;
  int EnemiesKilledByCompanion = 0;
  int EnemiesKilledByOther = 0;
};

/// How a battle ended.
struct SimulationResult {
  SimulationResultType ResultType = SimulationResultType::ManualExit;
  /// The battle's live statistics, not a copy.
  std::shared_ptr<const Gameplay::SimulationStats> SimulationStats;
};

/// Whoever started a battle. It decides where the game goes afterwards.
class IGameplayCompletionHandler {
 public:
  virtual ~IGameplayCompletionHandler() = default;
  virtual void OnGameplayStarted() = 0;
  virtual void OnGameplayCompleted(SimulationResult result) = 0;
};

}  // namespace Feature::Gameplay
