#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace Platform {

/// What a file operation throws. The message names the file; `reason` is the system's own, such as "No space left on
/// device", and names none.
struct FileError : Engine::IoError {
  FileError(const std::string& message, std::string reason) : IoError(message), reason(std::move(reason)) {}

  std::string reason;
};

/// The file operations that stored state is made of. Each one either happens or throws `FileError`, and what it
/// writes is on the disk when it returns. Tests override them to make them fail. Files are private to the user.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file);
  virtual std::filesystem::file_time_type WriteTime(const Path& file);
  virtual std::string Read(const Path& file);
  /// Creates or truncates the file.
  virtual void Write(const Path& file, std::string_view bytes);
  virtual void Append(const Path& file, std::string_view bytes);
  /// Replaces whatever has the new name, in one step.
  virtual void Rename(const Path& from, const Path& to);
  /// A file that is not there is no error.
  virtual void Remove(const Path& file);
  /// Makes the folder's renames and removals last.
  virtual void SyncFolder(const Path& folder);

  /// Gives the file new bytes through a temporary one, so that it is always whole. Makes its folder if need be. A
  /// temporary file that cannot be written whole or put in place is removed, and the file left as it was.
  void Replace(const Path& file, std::string_view bytes);
};

}  // namespace Platform
