/*
 * Keeps each key's text whole across interrupted writes. A write records a digest of the text,
 * puts the gzipped text beside the main file, records a digest of those bytes and only then
 * renames them into place. A read first settles what a cut write left: a temporary file that
 * agrees with its journal is renamed as the write would have done, any other is dropped. The
 * helpers report trouble by throwing, and the operations that callers see turn those exceptions
 * into results.
 */
#include "shell/storage/JournaledFiles.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "shell/storage/Codecs.h"

namespace Quillfen::Storage::Persistent {

using API::OperationResult;
using Engine::Format;
using Engine::IoError;

namespace {

std::string CalculateMD5ForContent(std::string_view content) { return Md5(content); }

}  // namespace

JournaledFiles::JournaledFiles(Path storagePath, Logging::Logger logger, std::shared_ptr<Platform::FileSystem> files)
    : _storagePath(std::move(storagePath)), _logger(std::move(logger)), _files(std::move(files)) {}

OperationResult JournaledFiles::HandleWriteOperationAsync(const std::string& key, std::string_view data) {
  std::string reason;
  try {
    WriteThroughTempFile(key, data);
    _logger.LogInfo("Write operation for key: {0} completed successfully.", key);
    // A success ends the row of failures. If a key fails twice, succeeds and fails again, the
    // engine's log hears of the first and the fourth write.
    _failingKeys.erase(key);
    return {true};
  } catch (const std::exception& error) {
    reason = ForPlayer(error);
    _logger.LogError("Write operation for key: {0} failed. Error: {1}", key, error.what());
    // On a full disk every write fails alike: the first of a row says what is wrong.
    if (_failingKeys.insert(key).second) Engine::Log::Error(Format("{0} could not be saved. {1}", key, error.what()));
  }
  // With the temporary file and journal gone, the next read has nothing to judge and goes straight
  // to the main file. Trouble here must not hide the reason already found above.
  try {
    RemoveLeftovers(key);
  } catch (const std::exception&) {
    // The next read judges whatever stays.
  }
  return {false, reason};
}

// A key without a file answers an incomplete result with empty content. Only a FormatError marks
// the result as damaged, so its handler has to stand before the general one.
OperationResult JournaledFiles::HandleReadOperationAsync(const std::string& key) {
  try {
    // Recovery comes before the check for the main file, because a key's very first write may have
    // been cut just before the rename. The main file then exists only once recovery has finished
    // that write.
    TryToRecoverCutWrite(key);
    if (!_files->Exists(GetFilePath(key))) {
      _logger.LogWarning("Main file not found for key: {0}.", key);
      return {false};
    }
    std::string text = ReadAndDecompressData(GetFilePath(key));
    _logger.LogInfo("Read operation for key: {0} completed successfully.", key);
    return {true, std::move(text)};
  } catch (const Engine::FormatError& error) {
    _logger.LogError("Read operation for key: {0} failed. Error: {1}", key, error.what());
    return {false, error.what(), true};
  } catch (const std::exception& error) {
    _logger.LogError("Read operation for key: {0} failed. Error: {1}", key, error.what());
    return {false, ForPlayer(error)};
  }
}

OperationResult JournaledFiles::HandleDeleteOperationAsync(const std::string& key) {
  try {
    _files->Remove(GetFilePath(key));
    _logger.LogInfo("Delete operation for key: {0} completed successfully.", key);
    return {true};
  } catch (const std::exception& error) {
    _logger.LogError("Delete operation for key: {0} failed. Error: {1}", key, error.what());
    return {false, ForPlayer(error)};
  }
}

OperationResult JournaledFiles::SetAside(const std::string& key) {
  return KeepAside(key, [this](const Path& file, const Path& aside) {
    _files->Rename(file, aside);
    // On POSIX systems a rename is sure to survive a power cut only once the folder holding the
    // name has been flushed too.
    _files->SyncFolder(file.parent_path());
  });
}

OperationResult JournaledFiles::CopyAside(const std::string& key) {
  return KeepAside(key, [this](const Path& file, const Path& aside) { _files->Replace(aside, _files->Read(file)); });
}

// The key's path is built inside the try block, so a key that GetFilePath refuses also becomes a
// failed result instead of an exception.
OperationResult JournaledFiles::KeepAside(const std::string& key,
                                          const std::function<void(const Path& file, const Path& aside)>& keep) {
  try {
    const std::string name = UnusedDamagedName(key);
    keep(GetFilePath(key), GetFilePath(name));
    return {true, name};
  } catch (const std::exception& error) {
    return {false, ForPlayer(error)};
  }
}

std::string JournaledFiles::UnusedDamagedName(const std::string& key) const {
  std::string name = key + ".damaged";
  // For "slot" the names tried are "slot.damaged", "slot.damaged2", "slot.damaged3" and so on;
  // there is no "slot.damaged1".
  for (int number = 2; _files->Exists(GetFilePath(name)); ++number) name = Format("{0}.damaged{1}", key, number);
  return name;
}

std::string JournaledFiles::ForPlayer(const std::exception& error) const {
  if (const auto* fileError = dynamic_cast<const Platform::FileError*>(&error)) return fileError->reason;
  // Without the data folder's own path, which tells a player nothing.
  std::string text = error.what();
  // Joining an empty name adds the trailing separator, so with a data folder of /data/store the
  // path /data/store/slot is cut to "slot", not "/slot".
  const std::string folder = (_storagePath / "").string();
  // After an erase the rest of the text has moved up to the same index, so the search goes on from
  // there and not behind it.
  for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) text.erase(at, folder.size());
  return text;
}

JournaledFiles::Path JournaledFiles::GetFilePath(const std::string& key) const {
  const Path relative(key);
  // Subfolders are allowed: "a/b" passes. Refused are an absolute path, an empty key, "a/" for
  // want of a file name, "a/." and whatever has ".." as a part, such as "a/../b". A null character
  // is refused because system calls would end the name there.
  const bool staysInside = relative.is_relative() && relative.has_filename() && relative.filename() != "." &&
                           key.find('\0') == std::string::npos && std::ranges::count(relative, Path("..")) == 0;
  if (!staysInside) throw Engine::ArgumentError(Format("\"{0}\" does not name a file in the data folder.", key));
  return _storagePath / relative;
}

// The order of steps is what recovery relies on. Journal lines are appended, so old ones have to
// go first, or an earlier file digest would be held against the new temporary file.
void JournaledFiles::WriteThroughTempFile(const std::string& key, std::string_view data) {
  const Path temp = GetTempFilePath(key);
  const Path metadata = GetMetadataFilePath(key);
  // A journal that the last read could not judge, such as one left by another user, is outdone by this write.
  RemoveLeftovers(key);
  // Recorded before the temporary file exists, so that a cut between the two journal lines still
  // leaves a digest to judge the file by.
  WriteMetadataAsync(metadata, ContentHashKey, CalculateMD5ForContent(data));
  CompressAndWriteData(temp, data);
  if (!_files->Exists(temp)) throw IoError("Temporary file write operation failed.");
  WriteMetadataAsync(metadata, FileHashKey, CalculateMD5ForFile(temp));
  ReplaceMainFile(GetFilePath(key), temp);
  // The journal goes last. A cut just before this line leaves it without a temporary file; reads
  // then ignore it and the next write removes it.
  _files->Remove(metadata);
}

void JournaledFiles::ReplaceMainFile(const Path& mainFilePath, const Path& tempFilePath) {
  // Has to be asked before the rename, after which the main file exists in either case. It only
  // picks the wording of the error.
  const bool replaces = _files->Exists(mainFilePath);
  _files->Rename(tempFilePath, mainFilePath);
  _files->SyncFolder(mainFilePath.parent_path());
  if (!_files->Exists(mainFilePath)) {
    throw IoError(replaces ? "Failed to replace the main file with the temporary file."
                           : "Failed to move the temporary file to the main file path.");
  }
}

void JournaledFiles::TryToRecoverCutWrite(const std::string& key) {
  // Built outside the try block, so that an invalid key fails the read instead of passing for a
  // journal that cannot be judged.
  const Path temp = GetTempFilePath(key);
  try {
    if (_files->Exists(temp)) RecoverCutWrite(key);
  } catch (const std::exception& error) {
    // A journal that cannot be read or removed says nothing against the main file, which is still whole. The next
    // write of the key meets the same obstacle, and reports it.
    _logger.LogWarning("The journal of key: {0} can be neither judged nor removed. Error: {1}", key, error.what());
    Engine::Log::Warning(Format("{0} is read as it was last saved whole. {1}", key, error.what()));
  }
}

// Also clears up after a good file: the rename has used up the temporary file, but its journal is
// still there.
void JournaledFiles::RecoverCutWrite(const std::string& key) {
  if (IsTempFileGood(key)) ReplaceMainFile(GetFilePath(key), GetTempFilePath(key));
  RemoveLeftovers(key);
}

bool JournaledFiles::IsTempFileGood(const std::string& key) {
  // Only logs and answers false. The deletion that the warnings speak of is done by
  // RecoverCutWrite.
  const auto refuse = [&](std::string_view warning) {
    _logger.LogWarning(warning, key);
    return false;
  };
  const Path main = GetFilePath(key);
  const Path temp = GetTempFilePath(key);
  // On equal times the main file wins. Without a main file there is nothing to compare, and the
  // journal alone decides.
  if (_files->Exists(main) && _files->WriteTime(temp) <= _files->WriteTime(main)) {
    return refuse("Temporary file is not newer than the main file for key: {0}. Deleting temporary file and metadata.");
  }
  if (!_files->Exists(GetMetadataFilePath(key))) {
    return refuse("Metadata file does not exist for key: {0}. Deleting temporary file.");
  }

  const Metadata metadata = ReadMetadataAsync(GetMetadataFilePath(key));
  const auto fileHash = metadata.find(FileHashKey);
  const auto contentHash = metadata.find(ContentHashKey);
  if (fileHash == metadata.end() && contentHash == metadata.end()) {
    return refuse("No content hash found in metadata for key: {0}. Deleting temporary file and metadata.");
  }
  // The file digest covers the compressed bytes and is checked without unpacking. If the write was
  // cut before that line was recorded, the file is unpacked and its text compared with the content
  // digest.
  const bool matches =
      fileHash != metadata.end() ? CalculateMD5ForFile(temp) == fileHash->second : HoldsText(temp, contentHash->second);
  return matches ||
         refuse("Temporary file hash does not match metadata for key: {0}. Deleting temporary file and metadata.");
}

// Data that cannot be unpacked counts as a mismatch, and the file is dropped. Other errors pass
// through, so that a file that merely cannot be read is not condemned.
bool JournaledFiles::HoldsText(const Path& filePath, std::string_view contentHash) {
  try {
    return CalculateMD5ForContent(ReadAndDecompressData(filePath)) == contentHash;
  } catch (const Engine::FormatError&) {
    return false;
  }
}

void JournaledFiles::RemoveLeftovers(const std::string& key) {
  _files->Remove(GetTempFilePath(key));
  _files->Remove(GetMetadataFilePath(key));
}

// "fileHash:ab:c" would give the key "fileHash" and the value "ab:c", as only the first colon
// divides. A line without a colon, such as one cut short at "fileHa", is skipped, and a repeated
// key keeps its last value.
JournaledFiles::Metadata JournaledFiles::ReadMetadataAsync(const Path& metadataPath) {
  Metadata metadata;
  std::istringstream lines(_files->Read(metadataPath));
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) metadata[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return metadata;
}

void JournaledFiles::WriteMetadataAsync(const Path& metadataPath, std::string_view key, std::string_view value) {
  _files->Append(metadataPath, Format("{0}:{1}\n", key, value));
}

std::string JournaledFiles::CalculateMD5ForFile(const Path& filePath) { return Md5(_files->Read(filePath)); }

void JournaledFiles::CompressAndWriteData(const Path& filePath, std::string_view content) {
  _files->Write(filePath, Gzip(content));
}

std::string JournaledFiles::ReadAndDecompressData(const Path& filePath) { return Gunzip(_files->Read(filePath)); }

}  // namespace Quillfen::Storage::Persistent
