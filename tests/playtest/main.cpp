/*
 * Plays a script from a file or from standard input against the game, and turns the outcome into
 * an exit code. Success takes both a script that ran to its end and a game that left no unhandled
 * exception.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/host/DataFolderLock.h"
#include "engine/host/Host.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace {

// A failed command is caught here so that `main` can still close the game in the normal way. Other
// exceptions pass through to `main`.
bool Play(Testing::Playtest& game, std::istream& script) {
  try {
    game.Run(script);
    return true;
  } catch (const Testing::CommandError& error) {
    Engine::Log::Error(error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Engine::HostOptions options;
  Engine::HostOptions::Script script{.help = Testing::ScriptHelp()};
  if (const auto status = options.Parse(argc, argv, &script)) return *status;

  try {
    const bool readsFile = !script.file.empty() && script.file != "-";
    std::ifstream file;
    if (readsFile) file.open(script.file);
    // A stream that was never opened has no error set, so this check also passes when the script
    // comes from standard input.
    if (!file) throw Engine::IoError("The script " + script.file.string() + " cannot be read.");

    // Declared before the game, so it is destroyed after it: the folder stays locked for as long
    // as the game exists.
    const Engine::DataFolderLock lock(options.dataFolder);
    Testing::Playtest game({.contentFolder = options.contentFolder,
                            .dataFolder = options.dataFolder,
                            .size = options.size,
                            .seed = script.seed,
                            .isDevelopmentBuild = script.isDevelopmentBuild,
                            .checksContent = true});
    const bool succeeded = Play(game, readsFile ? file : std::cin);
    game.Close();
    // Counted after closing, so that exceptions during the shutdown also fail the run.
    return succeeded && game.UnhandledExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const Engine::BrokenContentError& error) {
    Engine::Report(error);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
