/*
 * Gathers frame times and turns them into lines of text twice a second, while the lines are drawn
 * anew in each pass. `OnGui` calls `Measure` first, so a fresh figure is shown in the same pass.
 */
#include "engine/gui/PerformanceMonitor.h"

#include <unistd.h>

#include <fstream>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

double ResidentMegabytes() {
  // The total comes first in the file and is read only to get to the resident count. With pages of
  // 4096 bytes, 256 resident pages make 1 MB; if the file cannot be read, the answer is 0.
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void PerformanceMonitor::Describe(Fields& fields) {
  GuiRenderer::Describe(fields);
  fields("skin", _skin).Required();
  fields("shownModules", _isShown);
}

void PerformanceMonitor::OnGui(Gui& gui) {
  Measure();
  const GuiStyle& style = _skin->GetStyle("monitor");
  float top = 0;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // A skipped line adds nothing to `top`, so the ones below it move up.
    if (!_isShown[i] || _lines[i].empty()) continue;
    const float width = style.CalcWidth(_lines[i]);
    const Rect place{Screen::Size().x - width, top, width, style.CalcHeight(_lines[i], width)};
    gui.Box(place, style);
    gui.Label(place, _lines[i], style);
    top += place.height;
  }
}

void PerformanceMonitor::Measure() {
  constexpr float kRefreshSeconds = 0.5f;
  ++_frames;
  _seconds += Clock::RealFrameTime();
  _longestFrame = std::max(_longestFrame, Clock::RealFrameTime());
  // Figures cover the whole stretch since the last refresh: 30 frames in 0.5 s give 60 FPS, and a
  // longest frame of 0.025 s gives 25.0 ms.
  if (_seconds < kRefreshSeconds) return;

  _lines[0] = Format("{0:F0} FPS, worst {1:F1} ms", static_cast<float>(_frames) / _seconds, _longestFrame * 1000);
  // A hidden module is not measured, which spares reading the file; its old text stays until a
  // refresh after it is shown again.
  if (IsShown(Module::Memory)) _lines[1] = Format("{0:F0} MB", ResidentMegabytes());
  if (IsShown(Module::AdvancedInformation)) {
    _lines[2] = Format("{0} x {1}, {2} objects, time scale {3:0.##}", Screen::Width(), Screen::Height(),
                       Scene::Current().FindAll<Transform>().size(), Clock::TimeScale());
  }
  _seconds = _longestFrame = 0;
  _frames = 0;
}

}  // namespace Engine
