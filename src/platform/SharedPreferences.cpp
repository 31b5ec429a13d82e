/*
 * Reads a JSON object of texts into a map at construction and answers lookups from that map.
 * `Apply` writes the whole map back, so changes made after the last `Apply` are gone when the
 * object is.
 */
#include "platform/SharedPreferences.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/FileSystem.h"

namespace Platform {

using namespace Engine;

SharedPreferences::SharedPreferences(std::string_view name)
    : _file(Application::DataFolder() / "preferences" / Format("{0}.json", name)) {
  std::string text;
  try {
    FileSystem files;
    // The first run has no file yet, which deserves no warning.
    if (!files.Exists(_file)) return;
    text = files.Read(_file);
  } catch (const IoError& error) {
    // Left behind by a run as another user, say. The values are made again, and the next `Apply` tries to store them.
    Log::Warning(Format("The preferences cannot be read; starting without them. {0}", error.what()));
    return;
  }
  const auto json = Json::TryParse(text);
  if (!json || !json->AsObject()) {
    Log::Warning(Format("The preferences in {0} are damaged; starting without them.", _file.string()));
    return;
  }
  for (const auto& [key, value] : *json->AsObject()) {
    // Values that are not texts are skipped, and the next successful `Apply` therefore drops them
    // from the file.
    if (const std::string* text = value.AsString()) _values[key] = *text;
  }
}

std::optional<std::string> SharedPreferences::GetString(const std::string& key) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void SharedPreferences::Apply() {
  try {
    FileSystem().Replace(_file, ToJson(_values).Dump());
    _isFailing = false;
  } catch (const IoError& error) {
    // Three failures in a row log one line. A success in between clears the flag, so the next
    // failure is logged again.
    if (!std::exchange(_isFailing, true)) Log::Error(Format("The preferences could not be stored. {0}", error.what()));
  }
}

}  // namespace Platform
