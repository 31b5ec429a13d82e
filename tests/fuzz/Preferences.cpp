// The device's private preferences, which hold the installation token: the game starts on any file, and keeps a token
// that it can use.

#include "Fuzzing.h"
#include "GameOnFiles.h"
#include "playtest/Playtest.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/savefile/SaveFileService.h"
#include "shell/storage/AbstractSecureStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kMoves = 2;
  const auto keepsAToken = [](Testing::Playtest& game) {
    const std::string token = game.Service<Quillfen::Identity::InstallationTokenProvider>().GetToken().Token;
    Fuzzing::Check(!token.empty() && token.size() <= Quillfen::Storage::Secure::AbstractSecureStorage::kMaxValueBytes &&
                       token.find('-') == token.npos,
                   "The installation token is not one that can be used: " + token);
  };
  Fuzzing::PlayOn({.stored = {{Feature::SaveFile::SaveFileService::SaveFileName, Fuzzing::kSaveInTheMainMenu}},
                   .plain = {{"preferences/SecureStorage.json", std::string(Fuzzing::AsText(data, size))}}},
                  kMoves, keepsAToken);
  return 0;
}
