#include "platform/Outbox.h"

#include <fstream>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/FileSystem.h"

namespace Platform {

using namespace Engine;

namespace {

/// A full disk or a killed process can cut the last line short. The next one must not be lost with it.
bool EndsInMidLine(const std::filesystem::path& file) {
  char last = '\n';
  std::ifstream(file).seekg(-1, std::ios::end).get(last);
  return last != '\n';
}

}  // namespace

Outbox::Outbox(std::string_view name) : _file(Application::DataFolder() / "outbox" / Format("{0}.jsonl", name)) {}

void Outbox::Add(const Json& line) {
  constexpr std::size_t kBatchBytes = 8192;
  _waiting += line.Dump() + '\n';
  if (_waiting.size() >= kBatchBytes) Flush();
}

void Outbox::Flush() {
  if (_waiting.empty()) return;
  try {
    Write(std::exchange(_waiting, {}));
    _isFailing = false;
  } catch (const std::exception& error) {
    // A flush a line, on a folder that cannot be written, would fill the log with the same news.
    if (!std::exchange(_isFailing, true)) Log::Warning(Format("Analytics have been dropped. {0}", error.what()));
  }
}

void Outbox::Write(const std::string& lines) const {
  // Unlike the save, this is not worth holding up a frame for a sync.
  std::filesystem::create_directories(_file.parent_path());
  std::error_code missing;
  const std::uintmax_t whole = std::filesystem::file_size(_file, missing);
  const std::string_view lineBreak = EndsInMidLine(_file) ? "\n" : "";
  if (!(std::ofstream(_file, std::ios::app) << lineBreak << lines << std::flush)) {
    // A full disk takes what fits. The lines go whole or not at all, or the next ones would be read as their tail.
    std::error_code ignored;
    std::filesystem::resize_file(_file, missing ? 0 : whole, ignored);
    throw IoError("Cannot write " + _file.string());
  }
  if (std::filesystem::file_size(_file) <= kMostBytes) return;

  FileSystem files;
  const std::string all = files.Read(_file);
  files.Replace(_file, std::string_view(all).substr(all.find('\n', all.size() - kMostBytes / 2) + 1));
}

}  // namespace Platform
