#include "engine/host/Host.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/DataFolderLock.h"
#include "engine/host/EventPump.h"
#include "engine/host/HostOptions.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

constexpr const char* kWindowTitle = "Cogspire";
/// How often a paused game looks whether it is wanted again.
constexpr int kPausedFrameRate = 20;

std::atomic<bool> isAskedToEnd = false;
std::atomic<bool> isContentBroken = false;

/// The run then ends by the same path as when the window is closed, so what is queued for the disk gets there.
void CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { isAskedToEnd = true; };
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void RunFrames(Runtime& runtime, const Window& window) {
  EventPump events(runtime, window);
  const std::function<void()> draw = [] { Graphics::Current().PresentFrame(); };
  Moment last = std::chrono::steady_clock::now();
  Moment due = last;
  for (events.Pump(); !runtime.IsQuitRequested() && !isAskedToEnd; events.Pump()) {
    const Moment now = std::chrono::steady_clock::now();
    const double elapsed = (now - std::exchange(last, now)).count();
    runtime.IsPaused() ? runtime.Idle(elapsed) : runtime.RunFrame(elapsed, draw);

    // Keeping to a timetable, rather than sleeping a whole frame, leaves a display of the same rate to set the pace.
    const int rate = runtime.IsPaused() ? kPausedFrameRate : runtime.TargetFrameRate();
    due = std::max(due + Seconds(rate > 0 ? 1.0 / rate : 0), now);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(text.empty() ? "" : "\n").append(line);
  return text;
}

}  // namespace

BrokenContentError::BrokenContentError(std::vector<std::string> faults)
    : ContentError(Lines(faults)), faults(std::move(faults)) {}

void RefuseBrokenContent() {
  std::vector<std::string> faults = AssetLibrary::Current().Check();
  if (!faults.empty()) throw BrokenContentError(std::move(faults));
}

void Report(const BrokenContentError& error) {
  for (const std::string& fault : error.faults) Log::Error(fault);
}

int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild) {
  HostOptions options;
  if (const auto status = options.Parse(argc, argv)) return *status;

  CatchEndSignals();
  try {
    const DataFolderLock lock(options.dataFolder);
    Runtime runtime({.contentFolder = options.contentFolder,
                     .dataFolder = options.dataFolder,
                     .registerTypes = std::move(registerTypes),
                     .version = std::string(HostOptions::Version()),
                     .isDevelopmentBuild = isDevelopmentBuild,
                     .seed = std::random_device()()});
    RefuseBrokenContent();
    const Window& window = Graphics::Current().OpenWindow(kWindowTitle, options.size);
    // Content that does not load would leave the player on a screen with no way on. The log has said why.
    const Log::Observer contentWatch([](LogKind kind, std::string_view text) {
      if (kind == LogKind::Exception && text.starts_with(TypeName<ContentError>()))
        isContentBroken = isAskedToEnd = true;
    });
    Instantiate(LoadAsset<ObjectTemplate>(kFirstScene));
    RunFrames(runtime, window);
    runtime.Close();
    return isContentBroken ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const BrokenContentError& error) {
    Report(error);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
