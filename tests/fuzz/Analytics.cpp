// The analytics that the game keeps between runs: the events that waited for consent or a connection, the common
// analytics' record and the user properties. The input holds the three files, between separators.

#include "Fuzzing.h"
#include "GameOnFiles.h"
#include "analytics/pipeline/DeferredEventsStorage.h"
#include "analytics/userproperties/UserPropertiesStorageHandler.h"
#include "shell/savefile/SaveFileService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kMoves = 3;
  const auto pieces = Fuzzing::Pieces(Fuzzing::AsText(data, size), 3);
  Fuzzing::DataFiles files{.stored = {{Feature::SaveFile::SaveFileService::SaveFileName, Fuzzing::kSaveInTheMainMenu}}};
  const char* keys[] = {Quillfen::Analytics::DeferredEventsStorage::StorageKey, "CommonAnalytics",
                        Quillfen::UserProperties::UserPropertiesStorageHandler::StorageKey};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].empty()) files.stored[keys[i]] = std::string(pieces[i]);
  }
  Fuzzing::PlayOn(files, kMoves);
  return 0;
}
