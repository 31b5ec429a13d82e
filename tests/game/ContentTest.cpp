#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gmock/gmock.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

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

/// A line for each file of the game's content that does not load alone, or whose template does not come to life. A
/// base is let off when it does not load: it may leave required fields to the templates that build on it, and is
/// checked as part of each.
std::vector<std::string> LoadEachAlone(Playtest& game) {
  AssetLibrary& library = AssetLibrary::Current();
  const std::string content = ReadFiles(library.Folder());
  std::vector<std::string> faults;
  game.RunFrame();
  for (const std::string& key : library.Keys()) {
    std::shared_ptr<Asset> asset;
    try {
      asset = library.Load(key);
    } catch (const ContentError& error) {
      if (content.find(R"("base": ")" + key + '"') == content.npos) faults.push_back(key + ": " + error.what());
      continue;
    }
    // A live copy wires every reference and runs its components' creation, which a template alone never does. It is
    // switched off before any frame, since most copies wait for the spawner that would have initialised them.
    if (const auto tree = std::dynamic_pointer_cast<ObjectTemplate>(asset)) {
      const Ref<SceneObject> copy = Instantiate(tree);
      copy->SetActive(false);
      Destroy(copy);
      for (const std::string& error : game.TakeErrors()) faults.push_back(key + " does not instantiate: " + error);
    }
  }
  game.RunFrame();
  return faults;
}

TEST(Content, EveryFileLoadsAndIsUsed) {
  Playtest game({.contentFolder = ContentToTest()});
  AssetLibrary& library = AssetLibrary::Current();
  const std::string sources = ReadFiles(HostOptions::ShippedContent().parent_path() / "src");

  // What the game refuses to start with. Copies of a pack with such faults would only tell them again.
  std::vector<std::string> faults;
  for (const ContentFault& fault : library.Check()) faults.push_back(fault.Text());
  EXPECT_THAT(faults, testing::IsEmpty());
  if (faults.empty()) EXPECT_THAT(LoadEachAlone(game), testing::IsEmpty());

  // The keys that the code loads by name stand in it as string literals.
  for (const std::string& key : library.Keys()) {
    EXPECT_TRUE(library.ReferencedKeys().contains(key) || sources.find(key + '"') != sources.npos)
        << key << " is unused";
  }
  EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(Content, AFileThatDoesNotLoadAloneIsToldUnlessItIsABase) {
  const TempFolder copy;
  std::filesystem::copy(HostOptions::ShippedContent(), copy.Path(), std::filesystem::copy_options::recursive);
  std::string mission = copy.Read("missions/Mission1-1.json");
  mission.insert(mission.find('{') + 1, R"("EnemySpawnDelai": 1, )");
  copy.Write("missions/Mission1-1.json", mission);

  Playtest game({.contentFolder = copy.Path()});
  EXPECT_THAT(LoadEachAlone(game), testing::ElementsAre(testing::AllOf(testing::StartsWith("Mission1-1: "),
                                                                       testing::HasSubstr("EnemySpawnDelai"))));
}

}  // namespace
}  // namespace Testing
