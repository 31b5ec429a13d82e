// The save file, as the game finds it at the start: whatever loads must also play, and the save that the game then
// writes must load again.

#include "Fuzzing.h"
#include "GameOnFiles.h"
#include "playtest/Playtest.h"
#include "shell/savefile/SaveFileService.h"
#include "support/TempFolder.h"

namespace {

using Feature::SaveFile::SaveFileService;

/// The saves that the game has put aside as unusable.
int SetAside(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    count += entry.path().filename().string().starts_with(std::string(SaveFileService::SaveFileName) + ".damaged");
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kMoves = 6;
  const Testing::TempFolder folder;
  Fuzzing::Write({.stored = {{SaveFileService::SaveFileName, std::string(Fuzzing::AsText(data, size))}}},
                 folder.Path());
  Fuzzing::PlayOn(folder.Path(), kMoves,
                  [](Testing::Playtest& game) { game.Await(game.Service<SaveFileService>().Commit()); });

  const int setAside = SetAside(folder.Path());
  Fuzzing::PlayOn(folder.Path(), 0);
  Fuzzing::Check(SetAside(folder.Path()) == setAside, "The game wrote a save that it cannot load.");
  return 0;
}
