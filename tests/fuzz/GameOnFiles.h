#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Testing {
class Playtest;
}

namespace Fuzzing {

/// The data folder that a player's device might hold.
struct DataFiles {
  /// By the file store's key, as texts: they are stored gzipped, as the store keeps them.
  std::map<std::string, std::string> stored;
  /// By the path inside the folder, byte for byte.
  std::map<std::string, std::string> plain;
};

/// A save that takes the player past the tutorials, to the main menu.
constexpr char kSaveInTheMainMenu[] =
    R"({"GameProgress": {"FirstBattleTutorialPassed": true, "RobotAssemblyTutorialPassed": true}})";

void Write(const DataFiles& files, const std::filesystem::path& folder);

/// Starts the whole game on a data folder, lets it come to its first screen and plays that many random moves there,
/// then sends it to the background and back, checks it and closes it. Fails on an exception that nobody handled, and on
/// a game that never shows a screen.
void PlayOn(const std::filesystem::path& folder, int moves, const std::function<void(Testing::Playtest&)>& check = {});
/// The same in a folder of those files alone.
void PlayOn(const DataFiles& files, int moves, const std::function<void(Testing::Playtest&)>& check = {});

}  // namespace Fuzzing
