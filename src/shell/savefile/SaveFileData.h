#pragma once

#include <cstdint>

#include "shell/savefile/GameProgressData.h"
#include "shell/savefile/InventoryData.h"

namespace Feature::SaveFile {

namespace AppSettings {

/// The player's switches.
struct AppSettingsData {
  void Describe(Engine::Fields& fields);

  bool IsHapticEnabled = true;
  bool IsMusicEnabled = true;
  bool IsSoundEnabled = true;
};

}  // namespace AppSettings

namespace Data {

/// The session tracker's record.
struct SessionData {
  void Describe(Engine::Fields& fields);

  int SessionNumber = 0;
  /// Seconds.
  float SessionDuration = 0;
  // Unix time in milliseconds.
  std::int64_t StartTimeUtc = 0;
  std::int64_t EndTimeUtc = 0;
  bool IsCompleted = false;
};

}  // namespace Data

/// The player's whole progress. The names and the order of the fields, here and below, are the save file's format.
struct SaveFileData {
  void Describe(Engine::Fields& fields);

  SaveFile::AppSettings::AppSettingsData AppSettings;
  SaveFile::Inventory::InventoryData Inventory;
  SaveFile::GameProgress::GameProgressData GameProgress;
  SaveFile::GameProgress::DialogData DialogData;
  SaveFile::Data::SessionData SessionData;
};

}  // namespace Feature::SaveFile
