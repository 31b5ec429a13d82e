#include "engine/host/Host.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/host/DataFolderLock.h"
#include "engine/host/HostOptions.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

void RunFrames(Runtime& runtime) {
  auto last = std::chrono::steady_clock::now();
  while (!runtime.IsQuitRequested()) {
    const auto now = std::chrono::steady_clock::now();
    runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (const int rate = runtime.TargetFrameRate(); rate > 0) {
      std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / rate));
    }
  }
}

}  // namespace

int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild) {
  HostOptions options;
  if (const auto status = options.Parse(argc, argv)) return *status;

  try {
    const DataFolderLock lock(options.dataFolder);
    Runtime runtime({.contentFolder = options.contentFolder,
                     .dataFolder = options.dataFolder,
                     .registerTypes = std::move(registerTypes),
                     .version = std::string(HostOptions::Version()),
                     .isDevelopmentBuild = isDevelopmentBuild,
                     .seed = std::random_device()()});
    Instantiate(LoadAsset<ObjectTemplate>(kFirstScene));
    RunFrames(runtime);
    runtime.Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
