#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/host/HostOptions.h"
#include "engine/scene/Runtime.h"
#include "support/TempFolder.h"

namespace Testing {

struct HostSetup {
  std::function<void(Engine::TypeRegistry&)> registerTypes = Engine::RegisterEngineTypes;
  std::filesystem::path contentFolder = Engine::HostOptions::ShippedContent();
  /// Empty for a temporary one.
  std::filesystem::path dataFolder;
  Engine::Vector2Int size{1280, 720};
  std::uint64_t seed = 1;
  bool isDevelopmentBuild = false;
  /// Reads the whole content before the first scene, as the game does, and refuses it with a `BrokenContentError`.
  bool checksContent = false;
  /// Noon on 1 March 2026.
  Engine::DateTime clockStart = Engine::FromUnixMilliseconds(1'772'366'400'000);
};

/// The real engine without a window, on a virtual clock that stands still while another thread owes a result.
class VirtualHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kPatienceSeconds = 120;

  explicit VirtualHost(HostSetup setup = {});
  ~VirtualHost();

  Engine::Runtime& GetRuntime() const { return *_runtime; }
  const std::filesystem::path& DataFolder() const { return _runtime->Options().dataFolder; }

  void RunFrame(double seconds = kFrameSeconds);
  void RunFrames(int count);
  void Wait(double seconds);
  /// Answers whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds);
  /// Runs frames until the task is done, and answers its result.
  template <typename T>
  T Await(Engine::Task<T> task) {
    WaitUntil([&] { return task.IsDone(); });
    return task.GetResult();
  }
  /// From now on builds every frame as a window would, with the pictures made in the background, and shows every
  /// `shownEvery`th in a window off the screen; 0 stops. For measuring what drawing costs over a long run.
  void DrawFrames(int shownEvery);
  /// Lets time pass while a web request hangs.
  void SetWaitsForBackgroundWork(bool waits) { _waitsForBackgroundWork = waits; }

  void Pause();
  void Resume();
  /// Ends the run as closing the window would. Only the errors can be read afterwards.
  void Close();

  /// Reads a template from its JSON text, and instantiates it.
  Engine::Ref<Engine::SceneObject> Spawn(std::string_view json, Engine::ParentRef parent = {});

  /// The errors and exceptions that the engine has logged since the last call.
  std::vector<std::string> TakeErrors();
  int UnhandledExceptionCount() const { return _exceptionCount; }

 private:
  void OnLogLine(Engine::LogKind kind, std::string_view text);

  std::mutex _errorsMutex;
  std::vector<std::string> _errors;
  int _exceptionCount = 0;
  Engine::Log::Observer _logObserver;
  TempFolder _temporaryData;
  std::unique_ptr<Engine::Runtime> _runtime;
  bool _waitsForBackgroundWork = true;
  int _shownEvery = 0;
  int _framesDrawn = 0;
  bool _hasPictureWorker = false;
};

}  // namespace Testing
