#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine {

class AssetLibrary;
class Scene;
class Scheduler;
class TypeRegistry;

/// A part of the engine with state of its own for the run, such as physics or tweens. The runtime makes it on first
/// use, calls it at these points of every frame, and ends it after the scene, the last made first.
class System {
 public:
  virtual ~System() = default;

  /// Take in what the host has fed since the last frame.
  virtual void BeginFrame() {}
  virtual void DispatchInput() {}
  /// Before the components' `OnPhysicsStep`.
  virtual void BeginPhysicsStep() {}
  /// After the components' `OnPhysicsStep`.
  virtual void StepPhysics() {}
  /// After the frame's last physics step, if it had any, and before `OnFrame`.
  virtual void FinishPhysics() {}
  virtual void UpdateTweens() {}
  virtual void UpdateAnimations() {}
  /// After `OnLateFrame`, whether or not the frame is drawn.
  virtual void Layout() {}
  virtual void EndFrame() {}
  virtual void OnPause(bool /*isPaused*/) {}
};

struct RuntimeOptions {
  std::filesystem::path contentFolder;
  std::filesystem::path dataFolder;
  /// Registers the components and asset types that the content may name.
  std::function<void(TypeRegistry&)> registerTypes;
  std::string version = "0.0.0";
  bool isDevelopmentBuild = false;
  /// No window, sound device or browser.
  bool isHeadless = false;
  std::uint64_t seed = 0;
  /// When set, the wall clock starts here and follows the frames.
  std::optional<DateTime> virtualClockStart;
};

/// One run of the engine. Only one exists at a time; it can be torn down and made again within a process.
class Runtime {
 public:
  static Runtime& Current() {
    if (!_current) [[unlikely]] {
      ThrowNoRuntime();
    }
    return *_current;
  }
  static bool Exists() { return _current != nullptr; }

  /// The current runtime's system of that type.
  template <typename T>
  static T& Get() {
    static const std::size_t id = _systemTypeCount++;
    Runtime& runtime = Current();
    if (id >= runtime._systemById.size() || !runtime._systemById[id]) [[unlikely]] {
      runtime.AddSystem(id, std::make_unique<T>());
    }
    return static_cast<T&>(*runtime._systemById[id]);
  }

  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  const RuntimeOptions& Options() const { return _options; }
  AssetLibrary& GetAssets() const { return *_assets; }

  /// The most frames a second that the host should run; 0 leaves it to the display.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }

  // Driven by the host.
  void RunFrame(double realSeconds, const std::function<void()>& draw = {});
  /// In place of a frame while paused: time passes, and work that was under way on other threads is delivered.
  void Idle(double realSeconds);
  /// Blocks until no other thread owes a result. A virtual clock stands still this way.
  void WaitForBackgroundWork();
  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool isPaused);
  void SetFocus(bool hasFocus);
  /// Reports lost focus and a pause, as a phone does before it ends an application, and sees durable work through.
  void Close();

 private:
  [[noreturn]] static void ThrowNoRuntime();
  void AddSystem(std::size_t id, std::unique_ptr<System> system);
  void RunSystems(void (System::*step)());
  void RunPhysicsSteps();

  static inline Runtime* _current = nullptr;
  static inline std::size_t _systemTypeCount = 0;

  RuntimeOptions _options;
  std::unique_ptr<AssetLibrary> _assets;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Scene> _scene;
  std::vector<std::unique_ptr<System>> _systems;
  std::vector<System*> _systemById;
  int _targetFrameRate = 0;
  bool _isPaused = false;
  bool _hasFocus = true;
  bool _isQuitRequested = false;
};

/// What the game may ask about the application that it runs in.
namespace Application {

inline bool IsDevelopmentBuild() { return Runtime::Current().Options().isDevelopmentBuild; }
inline const std::filesystem::path& DataFolder() { return Runtime::Current().Options().dataFolder; }
inline const std::string& Version() { return Runtime::Current().Options().version; }
/// The version as one number that only grows: 1.2.3 is 10203.
int VersionCode();
inline void SetTargetFrameRate(int rate) { Runtime::Current().SetTargetFrameRate(rate); }
inline void Quit() { Runtime::Current().RequestQuit(); }

}  // namespace Application
}  // namespace Engine
