#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "framework/logging/LoggerManager.h"

namespace Quillfen::Logging {

/// A handle that logs under its owner's name. With arguments the text is a format for `Engine::Format`; without any it
/// is written as it stands. Any thread may use one.
class Logger {
 public:
  Logger(std::string_view contextName, bool isEnabled) : _context(contextName), _isEnabled(isEnabled) {}

  template <typename T>
  static Logger GetLogger(bool isEnabled = true) {
    return {Engine::TypeName<T>(), isEnabled};
  }

  void LogTrace(std::string_view text, const auto&... args) const { Log(LogLevel::TRACE, text, args...); }
  void LogDebug(std::string_view text, const auto&... args) const { Log(LogLevel::DEBUG, text, args...); }
  void LogInfo(std::string_view text, const auto&... args) const { Log(LogLevel::INFO, text, args...); }
  void LogWarning(std::string_view text, const auto&... args) const { Log(LogLevel::WARN, text, args...); }
  void LogError(std::string_view text, const auto&... args) const { Log(LogLevel::ERROR, text, args...); }
  void LogFatal(std::string_view text, const auto&... args) const { Log(LogLevel::FATAL, text, args...); }

 private:
  void Log(LogLevel level, std::string_view text, const auto&... args) const {
    if (_isEnabled) LoggerManager::Log(level, text, _context, args...);
  }

  std::string _context;
  bool _isEnabled;
};

}  // namespace Quillfen::Logging
