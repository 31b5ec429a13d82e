#include "battle/flow/MissionConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay::Data::Scriptables {

void MissionConfig::EnemiesInWave::Describe(Engine::Fields& fields) {
  fields("Type", Type).Required();
  fields("Amount", Amount);
}

void MissionConfig::WaveInfo::Describe(Engine::Fields& fields) {
  fields("Delay", Delay);
  fields("Enemies", Enemies);
}

void MissionConfig::Describe(Engine::Fields& fields) {
  fields("LevelLayout", LevelLayout).Required();
  fields("Background", Background).Required();
  fields("EnemySpawnDelay", EnemySpawnDelay);
  fields("MaxTimeWithoutEnemies", MaxTimeWithoutEnemies);
  fields("DestructibleBoxes", DestructibleBoxes);
  fields("ExplosiveBarrels", ExplosiveBarrels);
  fields("Waves", Waves);
}

}  // namespace Feature::Gameplay::Data::Scriptables
