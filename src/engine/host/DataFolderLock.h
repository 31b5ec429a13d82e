#pragma once

#include <filesystem>

namespace Engine {

/// Keeps a second copy of the game out of the data folder for as long as it exists.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws `IoError` when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace Engine
