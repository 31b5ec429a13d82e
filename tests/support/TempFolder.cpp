/*
 * Gives a test its own folder on the disk, with whole-file reads and writes by relative path.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace Testing {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "cogspire-XXXXXX";
  // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw Engine::IoError("No temporary folder can be made.");
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code a failed removal does not throw, which in a destructor would end the
  // program.
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
  std::ostringstream bytes;
  bytes << std::ifstream(_path / file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace Testing
