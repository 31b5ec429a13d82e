#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  /// Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;
  /// Empty for a file that is not there.
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path _path;
};

}  // namespace Testing
