/*
 * Binds the crate settings to named fields and checks the spawn interval.
 */
#include "battle/modifiers/CratesConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

using namespace Engine;

void CrateInfo::Describe(Fields& fields) {
  fields("Booster", Booster);
  fields("Title", Title).Required();
}

void CratesConfig::Describe(Fields& fields) {
  fields("InitialCrates", InitialCrates);
  fields("CratesSpawnInterval", CratesSpawnInterval);
  fields("CrateCollectionTime", CrateCollectionTime);
  fields("AvailableCrates", AvailableCrates);
  // CratesSpawner reloads its timer with this after each drop, so at 0 it would drop a crate on
  // every frame.
  fields.Check(CratesSpawnInterval > 0, "CratesSpawnInterval must be above 0");
}

}  // namespace Feature::Gameplay
