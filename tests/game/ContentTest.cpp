#include <fstream>
#include <sstream>

#include "gmock/gmock.h"

#include "engine/assets/AssetLibrary.h"
#include "playtest/Playtest.h"

namespace Testing {
namespace {

using namespace Engine;

std::string ReadFiles(const std::filesystem::path& folder) {
  std::ostringstream text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) text << std::ifstream(entry.path()).rdbuf();
  }
  return text.str();
}

TEST(Content, EveryFileLoadsAndIsUsed) {
  Playtest game;
  AssetLibrary& library = AssetLibrary::Current();
  const std::string sources = ReadFiles(library.Folder().parent_path() / "src");
  const std::string content = ReadFiles(library.Folder());

  for (const std::string& key : library.Keys()) {
    try {
      library.Load(key);
    } catch (const ContentError& error) {
      // A base may leave required fields to the templates that build on it, and is checked as part of each.
      EXPECT_TRUE(content.find(R"("base": ")" + key + '"') != content.npos) << error.what();
    }
  }

  // The keys that the code loads by name stand in it as string literals.
  for (const std::string& key : library.Keys()) {
    EXPECT_TRUE(library.ReferencedKeys().contains(key) || sources.find(key + '"') != sources.npos)
        << key << " is unused";
  }
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
