#include "platform/SharedPreferences.h"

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
  FileSystem files;
  if (!files.Exists(_file)) return;
  const auto json = Json::TryParse(files.Read(_file));
  if (!json || !json->AsObject()) {
    Log::Warning(Format("The preferences in {0} are damaged; starting without them.", _file.string()));
    return;
  }
  for (const auto& [key, value] : *json->AsObject()) {
    if (const std::string* text = value.AsString()) _values[key] = *text;
  }
}

std::optional<std::string> SharedPreferences::GetString(const std::string& key) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void SharedPreferences::Apply() const {
  try {
    FileSystem().Replace(_file, ToJson(_values).Dump());
  } catch (const IoError& error) {
    Log::Error(Format("The preferences could not be stored. {0}", error.what()));
  }
}

}  // namespace Platform
