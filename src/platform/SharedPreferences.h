#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The device's private preferences: texts by key, in "preferences/<name>.json" of the data folder.
class SharedPreferences {
 public:
  /// A damaged or unreadable file is reported in the engine's log and counts as empty.
  explicit SharedPreferences(std::string_view name);

  std::optional<std::string> GetString(const std::string& key) const;
  bool Contains(const std::string& key) const { return _values.contains(key); }
  void PutString(const std::string& key, std::string value) { _values[key] = std::move(value); }
  void Remove(const std::string& key) { _values.erase(key); }
  /// Stores the changes. As on a phone, a failure does not reach the caller: the first of a row is logged, and the
  /// values last the run.
  void Apply();

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string> _values;
  bool _isFailing = false;
};

}  // namespace Platform
