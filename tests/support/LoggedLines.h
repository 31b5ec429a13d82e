#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/logging/LoggerManager.h"

namespace Testing {

/// Collects the lines of every `Logger` for as long as it exists.
class LoggedLines {
 public:
  LoggedLines() {
    Quillfen::Logging::LoggerManager::Observe([this](const auto& entry) {
      const std::scoped_lock lock(_mutex);
      _lines.push_back(entry.Log);
    });
  }
  ~LoggedLines() { Quillfen::Logging::LoggerManager::Observe({}); }

  std::vector<std::string> Take() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_lines, {});
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace Testing
