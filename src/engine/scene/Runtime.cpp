#include "engine/scene/Runtime.h"

#include <malloc.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Runtime::ThrowNoRuntime() { throw InvalidOperationError("The engine is not running."); }

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  if (_current) throw InvalidOperationError("Only one runtime can exist at a time.");
  // Pictures of a megabyte and more come and go with every screen and battle. Once one was freed, the C library would
  // raise the size above which it maps memory of its own, and keep the next ones in a heap that only fragments and
  // grows from battle to battle. A fixed threshold gives them back to the system as they go.
  constexpr int kMappedFromBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
  TypeRegistry types;
  if (_options.registerTypes) _options.registerTypes(types);
  _assets = std::make_unique<AssetLibrary>(_options.contentFolder, std::move(types));

  Clock::Reset(_options.virtualClockStart ? &*_options.virtualClockStart : nullptr);
  Random::Stream() = RandomStream(_options.seed);
  _scheduler = std::make_unique<Scheduler>();
  _scene = std::make_unique<Scene>();
  _current = this;
}

Runtime::~Runtime() {
  Detail::Coroutine::DestroyAll();
  _scene->DestroyEverything();
  Detail::Coroutine::DestroyAll();  // Those that the scene's end has started.
  while (!_systems.empty()) {
    const std::unique_ptr<System> system = std::move(_systems.back());
    _systems.pop_back();
    std::ranges::replace(_systemById, system.get(), nullptr);
  }
  _scene.reset();
  _scheduler.reset();
  _current = nullptr;
}

void Runtime::AddSystem(std::size_t id, std::unique_ptr<System> system) {
  _systemById.resize(std::max(_systemById.size(), id + 1));
  _systemById[id] = _systems.emplace_back(std::move(system)).get();
}

void Runtime::RunFrame(double realSeconds, const std::function<void()>& draw) {
  Clock::BeginFrame(realSeconds);
  _scheduler->CollectMail();
  _scheduler->MarkDue(ResumePoint::NextFrame);
  RunSystems(&System::BeginFrame);
  RunSystems(&System::DispatchInput);

  RunPhysicsSteps();

  _scene->RunFrame();
  _scheduler->DeliverMail();
  _scheduler->ResumeDue(ResumePoint::NextFrame);
  RunSystems(&System::UpdateTweens);
  RunSystems(&System::UpdateAnimations);
  _scene->RunLateFrame();

  RunSystems(&System::Layout);
  if (draw) draw();

  _scheduler->MarkDue(ResumePoint::EndOfFrame);
  _scheduler->ResumeDue(ResumePoint::EndOfFrame);
  _scene->DestroyDoomed();
  Detail::Coroutine::UnwindOrphans();
  RunSystems(&System::EndFrame);
}

void Runtime::RunPhysicsSteps() {
  while (Clock::BeginPhysicsStep()) {
    RunSystems(&System::BeginPhysicsStep);
    _scene->RunPhysicsStep();
    RunSystems(&System::StepPhysics);
    _scheduler->MarkDue(ResumePoint::NextPhysicsStep);
    _scheduler->ResumeDue(ResumePoint::NextPhysicsStep);
    Clock::EndPhysicsStep();
  }
  RunSystems(&System::FinishPhysics);
}

void Runtime::RunSystems(void (System::*step)()) {
  // By index: one system may make another.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    System& system = *_systems[i];
    try {
      (system.*step)();
    } catch (...) {
      Log::Exception(std::current_exception(), TypeName(typeid(system)));
    }
  }
}

void Runtime::Idle(double realSeconds) {
  Clock::PassRealTime(realSeconds);
  _scheduler->CollectMail();
  _scheduler->DeliverMail();
}

void Runtime::WaitForBackgroundWork() { _scheduler->GetMailbox()->WaitForAll(false); }

void Runtime::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnPause(isPaused);
  _scene->ReportPause(isPaused);
}

void Runtime::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) _scene->ReportFocus(hasFocus);
}

void Runtime::Close() {
  SetFocus(false);
  SetPaused(true);
  // Whoever awaited one write may ask for another.
  do {
    _scheduler->GetMailbox()->WaitForAll(true);
    _scheduler->CollectMail();
  } while (_scheduler->DeliverMail());
}

int Application::VersionCode() {
  int code = 0;
  std::istringstream numbers(Version());
  for (int number = 0; numbers >> number; numbers.ignore()) code = code * 100 + number;
  return code;
}

}  // namespace Engine
