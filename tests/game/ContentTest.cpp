#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gmock/gmock.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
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

/// The shipped content, or the folder that COGSPIRE_CONTENT names, such as a copy that a designer is changing.
std::filesystem::path ContentToTest() {
  const char* folder = std::getenv("COGSPIRE_CONTENT");
  return folder && *folder ? folder : HostOptions::ShippedContent();
}

TEST(Content, EveryFileLoadsAndIsUsed) {
  Playtest game({.contentFolder = ContentToTest()});
  AssetLibrary& library = AssetLibrary::Current();
  const std::string sources = ReadFiles(HostOptions::ShippedContent().parent_path() / "src");

  // What the game refuses to start with. Copies of a pack with such faults would only tell them again.
  const std::vector<std::string> faults = library.Check();
  EXPECT_THAT(faults, testing::IsEmpty());

  game.RunFrame();
  for (const std::string& key : faults.empty() ? library.Keys() : std::vector<std::string>{}) {
    std::shared_ptr<Asset> asset;
    try {
      asset = library.Load(key);
    } catch (const ContentError&) {
      // The check has told it once, or it is a base that leaves required fields to the templates that build on it.
      continue;
    }
    // A live copy wires every reference and runs its components' creation, which a template alone never does. It is
    // switched off before any frame, since most copies wait for the spawner that would have initialised them.
    if (const auto tree = std::dynamic_pointer_cast<ObjectTemplate>(asset)) {
      const Ref<SceneObject> copy = Instantiate(tree);
      copy->SetActive(false);
      Destroy(copy);
      EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << key << " does not instantiate";
    }
  }
  game.RunFrame();

  // The keys that the code loads by name stand in it as string literals.
  for (const std::string& key : library.Keys()) {
    EXPECT_TRUE(library.ReferencedKeys().contains(key) || sources.find(key + '"') != sources.npos)
        << key << " is unused";
  }
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
