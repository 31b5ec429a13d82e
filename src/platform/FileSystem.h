#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The file operations that stored state is made of. Each one either happens or throws `Engine::IoError`, and what it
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

  /// Gives the file new bytes through a temporary one, so that it is always whole. Makes its folder if need be.
  void Replace(const Path& file, std::string_view bytes);
};

}  // namespace Platform
