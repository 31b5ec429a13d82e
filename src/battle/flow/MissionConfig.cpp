/*
 * Names the fields of a mission asset and sets the limits on their values. A mission holds waves
 * and a wave holds groups of enemies, and each of these levels describes and checks its own
 * fields. The checks follow the fields because they read the members' values.
 */
#include "battle/flow/MissionConfig.h"

#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"

namespace Feature::Gameplay::Data::Scriptables {

void MissionConfig::EnemiesInWave::Describe(Engine::Fields& fields) {
  // Required even for a group whose Amount is 0.
  fields("Type", Type).Required();
  fields("Amount", Amount);
  fields.Check(Amount >= 0, "Amount must not be negative: it counts capsules, and 0 places none");
}

void MissionConfig::WaveInfo::Describe(Engine::Fields& fields) {
  fields("Delay", Delay);
  fields("Enemies", Enemies);
  fields.Check(Delay >= 0, "Delay must not be negative: 0 opens the wave's first capsule at once");
}

void MissionConfig::Describe(Engine::Fields& fields) {
  fields("LevelLayout", LevelLayout).Required();
  fields("Background", Background).Required();
  fields("EnemySpawnDelay", EnemySpawnDelay);
  fields("MaxTimeWithoutEnemies", MaxTimeWithoutEnemies);
  fields("DestructibleBoxes", DestructibleBoxes);
  fields("ExplosiveBarrels", ExplosiveBarrels);
  fields("Waves", Waves);
  // With a wave Delay of 2 and an EnemySpawnDelay of 1, the third capsule opens 4 seconds into the
  // wave, or sooner if MaxTimeWithoutEnemies cuts a wait short.
  fields.Check(EnemySpawnDelay >= 0, "EnemySpawnDelay must not be negative: 0 opens a wave's capsules one a step");
  fields.Check(MaxTimeWithoutEnemies >= 0, "MaxTimeWithoutEnemies must not be negative");
  fields.Check(DestructibleBoxes >= 0 && ExplosiveBarrels >= 0,
               "DestructibleBoxes and ExplosiveBarrels must not be negative");
  fields.Check(!Waves.empty(), "\"Waves\" must not be empty: a mission without enemies is won at once; give it a wave");
}

}  // namespace Feature::Gameplay::Data::Scriptables
