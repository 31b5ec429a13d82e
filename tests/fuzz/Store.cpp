// The file store's own files as a crash, a full disk or a meddler may leave them: the main gzip file, the temporary one
// of a write that was cut short, and the journal of digests beside them. A read gives one of the texts that are there
// or none, and the next write and read work whatever was left.
//
// The input holds the main file, the temporary file and the journal, between separators, and then a line of switches:
// "m" keeps the main file, "t" the temporary one, "j" the journal, and "n" makes the temporary file the newer one.

#include <set>

#include "Fuzzing.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "shell/storage/Codecs.h"
#include "shell/storage/JournaledFiles.h"
#include "support/TempFolder.h"

namespace {

using Quillfen::Storage::Persistent::Gunzip;
using Quillfen::Storage::Persistent::JournaledFiles;

std::optional<std::string> Unpacked(std::string_view bytes) {
  try {
    return Gunzip(bytes);
  } catch (const Engine::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr char kKey[] = "GameProgress.json";
  const auto pieces = Fuzzing::Pieces(Fuzzing::AsText(data, size), 4);
  const std::string_view switches = pieces[3];
  const auto has = [&](char which) { return switches.find(which) != switches.npos; };

  const Testing::TempFolder folder;
  const auto main = folder.Path() / kKey;
  const auto temp = folder.Path() / Engine::Format("{0}{1}", kKey, JournaledFiles::kTempSuffix);
  const auto journal = folder.Path() / Engine::Format("{0}{1}", kKey, JournaledFiles::kMetadataSuffix);
  std::set<std::string> texts;
  if (has('m')) {
    folder.Write(kKey, pieces[0]);
    if (auto text = Unpacked(pieces[0])) texts.insert(*text);
  }
  if (has('t')) {
    folder.Write(temp.filename(), pieces[1]);
    if (auto text = Unpacked(pieces[1])) texts.insert(*text);
  }
  if (has('j')) folder.Write(journal.filename(), pieces[2]);
  if (has('m') && has('t')) {
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(main, now);
    std::filesystem::last_write_time(temp, has('n') ? now + std::chrono::seconds(1) : now - std::chrono::seconds(1));
  }

  JournaledFiles files(folder.Path(), Quillfen::Logging::Logger("Store", false),
                       std::make_shared<Platform::FileSystem>());
  const auto read = files.HandleReadOperationAsync(kKey);
  if (read.IsCompleted) Fuzzing::Check(texts.contains(read.Content), "A read made up a text that no file held.");

  const std::string fresh = "{\"fresh\": true}";
  Fuzzing::Check(files.HandleWriteOperationAsync(kKey, fresh).IsCompleted, "What was left stops a write.");
  const auto again = files.HandleReadOperationAsync(kKey);
  Fuzzing::Check(again.IsCompleted && again.Content == fresh, "A write is not read back.");
  Fuzzing::Check(!std::filesystem::exists(temp) && !std::filesystem::exists(journal), "A write leaves files behind.");
  return 0;
}
