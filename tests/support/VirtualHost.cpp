/*
 * Drives a headless engine frame by frame, so that a test decides when time passes. The waiting
 * helpers come down to RunFrame, which by default lets background work finish and then advances or
 * idles the runtime. Errors from the log are gathered under a lock and outlive the runtime that
 * Close destroys.
 */
#include "support/VirtualHost.h"

#include <thread>
#include "engine/assets/Fields.h"

#include "engine/render/Graphics.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"

namespace Testing {

using namespace Engine;

// The observer is in place before the runtime is made, so errors from its start are caught too.
// The temporary folder also comes first and outlives the runtime.
VirtualHost::VirtualHost(HostSetup setup)
    : _logObserver([this](LogKind kind, std::string_view text) { OnLogLine(kind, text); }) {
  Screen::SetSize(setup.size.x, setup.size.y);
  Screen::SetDpi(0);
  _runtime = std::make_unique<Runtime>(
      RuntimeOptions{.contentFolder = setup.contentFolder,
                     .dataFolder = setup.dataFolder.empty() ? _temporaryData.Path() : setup.dataFolder,
                     .registerTypes = std::move(setup.registerTypes),
                     .version = std::string(HostOptions::Version()),
                     .isDevelopmentBuild = setup.isDevelopmentBuild,
                     .isHeadless = true,
                     .seed = setup.seed,
                     .virtualClockStart = setup.clockStart});
}

VirtualHost::~VirtualHost() = default;

void VirtualHost::RunFrame(double seconds) {
  if (_waitsForBackgroundWork) _runtime->WaitForBackgroundWork();
  if (_runtime->IsPaused()) {
    _runtime->Idle(seconds);
  } else {
    _runtime->RunFrame(seconds);
  }
  if (_shownEvery <= 0) return;
  Graphics& graphics = Graphics::Current();
  // With 3, frames 3, 6 and 9 are captured and those between are just built.
  ++_framesDrawn % _shownEvery == 0 ? static_cast<void>(graphics.CaptureFrame())
                                    : static_cast<void>(graphics.BuildFrame());
  while (graphics.IsPreparing()) std::this_thread::yield();
}

void VirtualHost::DrawFrames(int shownEvery) {
  _shownEvery = shownEvery;
  // The exchange runs only for a positive count, so the worker is started once, however often
  // drawing is switched off and on.
  if (shownEvery <= 0 || std::exchange(_hasPictureWorker, true)) return;
  Graphics::Current().GetRasteriser().StartWorker();
}

void VirtualHost::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Half a second makes 30 frames.
void VirtualHost::Wait(double seconds) { RunFrames(Math::RoundToInt(seconds / kFrameSeconds)); }

bool VirtualHost::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before a frame runs, so one that already holds costs no time.
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= seconds) return false;
    RunFrame();
  }
  return true;
}

void VirtualHost::Pause() {
  _runtime->SetFocus(false);
  _runtime->SetPaused(true);
}

void VirtualHost::Resume() {
  _runtime->SetPaused(false);
  _runtime->SetFocus(true);
}

void VirtualHost::Close() {
  // A second call does nothing, so a test may close the host itself before EngineTest's TearDown
  // does.
  if (!_runtime) return;
  _runtime->Close();
  _runtime.reset();
}

Ref<SceneObject> VirtualHost::Spawn(std::string_view json, ParentRef parent) {
  const Json document = Json::Parse(json);
  const ReadContext context{"Test"};
  Template<> made;
  FieldReader(document, context).Into(made);
  return Instantiate(made, parent);
}

std::vector<std::string> VirtualHost::TakeErrors() {
  const std::scoped_lock lock(_errorsMutex);
  return std::exchange(_errors, {});
}

void VirtualHost::OnLogLine(LogKind kind, std::string_view text) {
  const std::scoped_lock lock(_errorsMutex);
  // An exception is counted as well as listed, and TakeErrors leaves the count as it is.
  if (kind == LogKind::Exception) ++_exceptionCount;
  if (kind == LogKind::Exception || kind == LogKind::Error) _errors.emplace_back(text);
}

}  // namespace Testing

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded. Once it is unloaded, whatever its globals still held would be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
