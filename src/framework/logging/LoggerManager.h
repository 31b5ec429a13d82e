#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace Quillfen::Logging {

enum class LogLevel { TRACE, DEBUG, INFO, WARN, ERROR, FATAL };

struct LogEntry {
  const std::string& ToString() const { return Log; }

  LogLevel Level = LogLevel::INFO;
  Engine::DateTime Timestamp;
  /// The whole line, prefix included.
  std::string Log;
  std::string Context;
};

/// Filters and formats the lines of every `Logger`. The finished lines go nowhere.
class LoggerManager {
 public:
  /// Loads and applies the settings. Main thread only; until then the minimal level is `INFO`.
  static void ResetStaticState();
  static bool ShouldProcessLog(LogLevel level);

  template <typename... Args>
  static void Log(LogLevel level, std::string_view text, std::string_view context, const Args&... args) {
    if (!ShouldProcessLog(level)) return;
    Write(level, text, context, std::array<Engine::FormatArgument, sizeof...(Args)>{Engine::FormatArgument(args)...});
  }

  /// Shows every entry to a test, on the thread that logged it, until it is replaced by an empty function.
  static void Observe(std::function<void(const LogEntry&)> observer);

 private:
  static void Write(LogLevel level, std::string_view text, std::string_view context,
                    std::span<const Engine::FormatArgument> arguments);
  static Engine::DateTime GetTimestamp();
  static void AppendMetadata(std::string& builder, LogLevel level, std::string_view context,
                             Engine::DateTime timestamp);
  static void ProcessLogEntry(LogLevel level, const LogEntry& logEntry);
};

}  // namespace Quillfen::Logging
