/*
 * Drops lines below the minimal level, builds an entry from the rest and hands it to the observer,
 * if one is set. The level is atomic and the observer is behind a mutex, because lines may come
 * from several threads.
 */
#include "framework/logging/LoggerManager.h"

#include <atomic>
#include <mutex>

#include "engine/core/Clock.h"
#include "framework/logging/LoggerSettings.h"

namespace Quillfen::Logging {

using namespace Engine;

namespace {

std::atomic<LogLevel> minimalLevel = LogLevel::INFO;
std::mutex observerMutex;
std::function<void(const LogEntry&)> currentObserver;

void ApplySettings(const LoggerSettings& settings) {
  Log::SetStackTraceKind(LogKind::Message, settings.LogStackTraceLogType);
  Log::SetStackTraceKind(LogKind::Warning, settings.WarnStackTraceLogType);
  Log::SetStackTraceKind(LogKind::Error, settings.ErrorStackTraceLogType);
  // Fatal lines take the engine's exception kind, as errors already use its error kind.
  Log::SetStackTraceKind(LogKind::Exception, settings.FatalStackTraceLogType);
}

}  // namespace

void LoggerManager::ResetStaticState() {
  const auto settings = LoggerSettings::Load();
  // Without settings the level goes back to `INFO`, while the engine's stack trace kinds stay as
  // they are.
  minimalLevel = settings ? settings->MinimalLogLevel : LogLevel::INFO;
  if (settings) ApplySettings(*settings);
}

// Relies on the order of the enum: at `WARN`, `INFO` is dropped and `ERROR` passes.
bool LoggerManager::ShouldProcessLog(LogLevel level) { return level >= minimalLevel; }

void LoggerManager::Observe(std::function<void(const LogEntry&)> observer) {
  // `ProcessLogEntry` calls the observer under this lock, so once this returns the previous
  // observer is no longer running.
  const std::scoped_lock lock(observerMutex);
  currentObserver = std::move(observer);
}

void LoggerManager::Write(LogLevel level, std::string_view text, std::string_view context,
                          std::span<const FormatArgument> arguments) {
  LogEntry entry{.Level = level, .Timestamp = GetTimestamp(), .Context = std::string(context)};
  AppendMetadata(entry.Log, level, context, entry.Timestamp);
  // Without arguments the text skips the formatter, so braces in it stay as they are.
  if (arguments.empty()) {
    entry.Log += text;
  } else {
    AppendFormatted(entry.Log, text, arguments);
  }
  ProcessLogEntry(level, entry);
}

DateTime LoggerManager::GetTimestamp() { return Clock::UtcNow(); }

void LoggerManager::AppendMetadata(std::string& builder, LogLevel level, std::string_view context, DateTime timestamp) {
  builder += Format("[{0:yyyy-MM-dd HH:mm:ss}] - {1} - {2} - ", timestamp, level, context);
}

void LoggerManager::ProcessLogEntry(LogLevel, const LogEntry& logEntry) {
  // The mutex is not recursive, so an observer must neither log a line that passes the filter nor
  // call `Observe`.
  const std::scoped_lock lock(observerMutex);
  if (currentObserver) currentObserver(logEntry);
}

}  // namespace Quillfen::Logging
