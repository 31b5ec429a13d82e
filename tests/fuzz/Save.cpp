// The save file, as the game finds it at the start: whatever loads must also play.

#include "Fuzzing.h"
#include "GameOnFiles.h"
#include "shell/savefile/SaveFileService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kMoves = 6;
  Fuzzing::PlayOn(
      {.stored = {{Feature::SaveFile::SaveFileService::SaveFileName, std::string(Fuzzing::AsText(data, size))}}},
      kMoves);
  return 0;
}
