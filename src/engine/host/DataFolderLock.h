#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a second copy of the game out of the data folder for as long as it exists.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws `IoError` when another copy uses it; a folder that cannot be written is
  /// reported in the log and let be.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace Engine
