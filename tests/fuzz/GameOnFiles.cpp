#include "GameOnFiles.h"

#include "Fuzzing.h"
#include "engine/core/Format.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "shell/storage/Codecs.h"
#include "support/TempFolder.h"

namespace Fuzzing {

void PlayOn(const DataFiles& files, int moves, const std::function<void(Testing::Playtest&)>& check) {
  const Testing::TempFolder data;
  for (const auto& [key, text] : files.stored) data.Write(key, Quillfen::Storage::Persistent::Gzip(text));
  for (const auto& [path, bytes] : files.plain) data.Write(path, bytes);

  Testing::Playtest game({.dataFolder = data.Path()});
  const bool shows = game.WaitUntil([&] {
    const std::string state = game.State();
    return !state.empty() && state != "BootstrapState";
  });
  if (!shows) Fail(Engine::Format("The game shows no screen; it is in \"{0}\".", game.State()));
  Testing::Monkey(game, moves);
  game.Pause();
  game.RunFrame();
  game.Resume();
  game.RunFrame();
  if (check) check(game);
  game.Close();

  if (game.UnhandledExceptionCount() == 0) return;
  std::string errors;
  for (const std::string& error : game.TakeErrors()) errors += "\n  " + error;
  Fail("The game met exceptions that nobody handled:" + errors);
}

}  // namespace Fuzzing
