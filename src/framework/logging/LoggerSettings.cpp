/*
 * Finds the logger's settings in the current asset library and names their fields for the engine.
 */
#include "framework/logging/LoggerSettings.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"

namespace Quillfen::Logging {

std::shared_ptr<LoggerSettings> LoggerSettings::Load() {
  Engine::AssetLibrary& assets = Engine::AssetLibrary::Current();
  // Asks before loading, so that content without settings gives null, on which `LoggerManager`
  // falls back to `INFO`.
  return assets.Contains(SETTINGS_RESOURCE_PATH) ? assets.Load<LoggerSettings>(SETTINGS_RESOURCE_PATH) : nullptr;
}

// No field is marked as required here.
void LoggerSettings::Describe(Engine::Fields& fields) {
  fields("MinimalLogLevel", MinimalLogLevel);
  fields("LogStackTraceLogType", LogStackTraceLogType);
  fields("WarnStackTraceLogType", WarnStackTraceLogType);
  fields("ErrorStackTraceLogType", ErrorStackTraceLogType);
  fields("FatalStackTraceLogType", FatalStackTraceLogType);
}

}  // namespace Quillfen::Logging
