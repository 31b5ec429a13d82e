#pragma once

#include <memory>
#include <vector>

#include "battle/flow/EnemyConfigScriptable.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Feature::Gameplay {
class Level;
}  // namespace Feature::Gameplay

namespace Feature::Gameplay::Data::Scriptables {

/// One mission's arena and enemies. Times are in seconds.
struct MissionConfig final : Engine::Asset {
  struct EnemiesInWave {
    void Describe(Engine::Fields& fields);

    std::shared_ptr<Configs::EnemyConfigScriptable> Type;
    /// Capsules, not robots.
    int Amount = 0;
  };

  struct WaveInfo {
    void Describe(Engine::Fields& fields);

    /// From the start of the wave to its first capsule.
    float Delay = 0;
    std::vector<EnemiesInWave> Enemies;
  };

  void Describe(Engine::Fields& fields) override;

  Engine::AssetReferenceTo<Engine::Template<Level>> LevelLayout;
  Engine::AssetReferenceTo<Engine::Sprite> Background;
  /// Between two capsules of a wave.
  float EnemySpawnDelay = 1;
  /// The longest wait for the next capsule once no enemy is alive.
  float MaxTimeWithoutEnemies = 1;
  int DestructibleBoxes = 0;
  int ExplosiveBarrels = 0;
  std::vector<WaveInfo> Waves;
};

}  // namespace Feature::Gameplay::Data::Scriptables
