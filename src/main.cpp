/*
 * Runs the game in a window and returns the engine's exit code.
 */
#include "engine/host/Host.h"
#include "shell/entry/GameTypes.h"

int main(int argc, char** argv) {
  return Engine::RunInWindow(argc, argv, Cogspire::RegisterGameTypes, COGSPIRE_DEVELOPMENT_BUILD);
}
