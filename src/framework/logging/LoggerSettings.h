/*
 * Holds the logger's minimal level and the stack trace kind for each group of lines, as an asset
 * that `LoggerManager::ResetStaticState` loads and applies.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKey.h"
#include "engine/core/Log.h"
#include "framework/logging/LoggerManager.h"

namespace Quillfen::Logging {

struct LoggerSettings final : Engine::Asset {
  static constexpr Engine::AssetKey<LoggerSettings> SETTINGS_RESOURCE_PATH{"ValueLogger/Settings"};

  /// Null when the content has none.
  static std::shared_ptr<LoggerSettings> Load();

  void Describe(Engine::Fields& fields) override;

  // The same level that `LoggerManager` uses when there is no asset.
  LogLevel MinimalLogLevel = LogLevel::INFO;
  // Applied to the engine's plain messages. The defaults give more of the stack as severity rises,
  // from none here to full for errors.
  Engine::StackTraceKind LogStackTraceLogType = Engine::StackTraceKind::None;
  Engine::StackTraceKind WarnStackTraceLogType = Engine::StackTraceKind::ScriptOnly;
  Engine::StackTraceKind ErrorStackTraceLogType = Engine::StackTraceKind::Full;
  Engine::StackTraceKind FatalStackTraceLogType = Engine::StackTraceKind::Full;
};

}  // namespace Quillfen::Logging
