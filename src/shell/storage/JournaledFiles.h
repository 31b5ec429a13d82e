#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/logging/Logger.h"
#include "platform/FileSystem.h"
#include "shell/storage/OperationResult.h"

namespace Quillfen::Storage::Persistent {

/// The store's files. A text is kept gzipped under its key; a write goes through a temporary file and a journal of
/// digests, so that one cut short never harms the last whole text, and one that was complete is finished by the next
/// read. For one thread at a time.
class JournaledFiles {
 public:
  static constexpr std::string_view kTempSuffix = ".pertmp";
  static constexpr std::string_view kMetadataSuffix = ".per";

  using Path = std::filesystem::path;

  JournaledFiles(Path storagePath, Logging::Logger logger, std::shared_ptr<Platform::FileSystem> files);

  /// A failed operation answers what stood in the way as a player may be told it: the system's reason, such as "No
  /// space left on device", without the names of the store's files. The log has them.
  API::OperationResult HandleWriteOperationAsync(const std::string& key, std::string_view data);
  API::OperationResult HandleReadOperationAsync(const std::string& key);
  API::OperationResult HandleDeleteOperationAsync(const std::string& key);
  /// Moves the main file to a name that nothing else has, and answers that name.
  API::OperationResult SetAside(const std::string& key);
  /// Copies the main file, byte for byte, to a name that nothing else has, and answers that name. The file itself stays
  /// until a write replaces it whole, so that no moment is without it.
  API::OperationResult CopyAside(const std::string& key);

 private:
  static constexpr std::string_view ContentHashKey = "contentHash";
  static constexpr std::string_view FileHashKey = "fileHash";

  using Metadata = std::map<std::string, std::string, std::less<>>;

  /// Keeps the main file under a name that nothing else has, as `keep` does, and answers that name.
  API::OperationResult KeepAside(const std::string& key,
                                 const std::function<void(const Path& file, const Path& aside)>& keep);
  /// A name for a damaged copy of the key that no file has yet, so that an earlier copy is never written over.
  std::string UnusedDamagedName(const std::string& key) const;
  /// What a failed operation answers.
  std::string ForPlayer(const std::exception& error) const;
  Path GetFilePath(const std::string& key) const;
  Path GetTempFilePath(const std::string& key) const { return GetFilePath(key) += kTempSuffix; }
  Path GetMetadataFilePath(const std::string& key) const { return GetFilePath(key) += kMetadataSuffix; }

  void WriteThroughTempFile(const std::string& key, std::string_view data);
  void ReplaceMainFile(const Path& mainFilePath, const Path& tempFilePath);
  void TryToRecoverCutWrite(const std::string& key);
  void RecoverCutWrite(const std::string& key);
  bool IsTempFileGood(const std::string& key);
  bool HoldsText(const Path& filePath, std::string_view contentHash);
  void RemoveLeftovers(const std::string& key);

  Metadata ReadMetadataAsync(const Path& metadataPath);
  void WriteMetadataAsync(const Path& metadataPath, std::string_view key, std::string_view value);
  std::string CalculateMD5ForFile(const Path& filePath);
  void CompressAndWriteData(const Path& filePath, std::string_view content);
  std::string ReadAndDecompressData(const Path& filePath);

  Path _storagePath;
  Logging::Logger _logger;
  std::shared_ptr<Platform::FileSystem> _files;
  /// Keys whose last write failed.
  std::set<std::string, std::less<>> _failingKeys;
};

}  // namespace Quillfen::Storage::Persistent
