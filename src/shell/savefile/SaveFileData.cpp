/*
 * Joins the parts of the save under one root, where each part lists its own fields.
 */
#include "shell/savefile/SaveFileData.h"

#include "engine/assets/Fields.h"

namespace Feature::SaveFile {

void AppSettings::AppSettingsData::Describe(Engine::Fields& fields) {
  fields("IsHapticEnabled", IsHapticEnabled);
  fields("IsMusicEnabled", IsMusicEnabled);
  fields("IsSoundEnabled", IsSoundEnabled);
}

void Data::SessionData::Describe(Engine::Fields& fields) {
  fields("SessionNumber", SessionNumber);
  fields("SessionDuration", SessionDuration);
  fields("StartTimeUtc", StartTimeUtc);
  fields("EndTimeUtc", EndTimeUtc);
  fields("IsCompleted", IsCompleted);
}

// No part is required: one that cannot be read keeps its defaults, and the others still load.
// SaveFileService also spells out paths such as "Inventory.Upgrades" in its reports, which have to
// follow these names.
void SaveFileData::Describe(Engine::Fields& fields) {
  fields("AppSettings", AppSettings);
  fields("Inventory", Inventory);
  fields("GameProgress", GameProgress);
  fields("DialogData", DialogData);
  fields("SessionData", SessionData);
}

}  // namespace Feature::SaveFile
