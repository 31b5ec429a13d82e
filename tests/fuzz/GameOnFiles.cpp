/*
 * Lays out a data folder and drives the whole game through one short session on it. The overload
 * that takes DataFiles writes them to a temporary folder and hands that folder to the other
 * overload. That one plays, closes the game and ends the run through Fail if an exception went
 * unhandled.
 */
#include "GameOnFiles.h"

#include "Fuzzing.h"
#include "engine/core/Format.h"
#include "platform/FileSystem.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "shell/storage/Codecs.h"
#include "support/TempFolder.h"

namespace Fuzzing {

void Write(const DataFiles& files, const std::filesystem::path& folder) {
  const auto write = [&](const std::filesystem::path& file, std::string_view bytes) {
    // A path may lead through folders that are not there yet, such as `preferences`.
    std::filesystem::create_directories((folder / file).parent_path());
    Platform::FileSystem().Write(folder / file, bytes);
  };
  for (const auto& [key, text] : files.stored) write(key, Quillfen::Storage::Persistent::Gzip(text));
  for (const auto& [path, bytes] : files.plain) write(path, bytes);
}

void PlayOn(const DataFiles& files, int moves, const std::function<void(Testing::Playtest&)>& check) {
  const Testing::TempFolder data;
  Write(files, data.Path());
  PlayOn(data.Path(), moves, check);
}

void PlayOn(const std::filesystem::path& folder, int moves, const std::function<void(Testing::Playtest&)>& check) {
  Testing::Playtest game({.dataFolder = folder});
  const bool shows = game.WaitUntil([&] {
    const std::string state = game.State();
    return !state.empty() && state != "BootstrapState";
  });
  if (!shows) Fail(Engine::Format("The game shows no screen; it is in \"{0}\".", game.State()));
  Testing::Monkey(game, moves);
  // A frame after each call lets the game act on being paused and on being resumed.
  game.Pause();
  game.RunFrame();
  game.Resume();
  game.RunFrame();
  if (check) check(game);
  // Closing comes before the count, so that exceptions met on the way out fail the run too.
  game.Close();

  if (game.UnhandledExceptionCount() == 0) return;
  std::string errors;
  for (const std::string& error : game.TakeErrors()) errors += "\n  " + error;
  Fail("The game met exceptions that nobody handled:" + errors);
}

}  // namespace Fuzzing
