/*
 * Fills one debug page with four child pages: two storage inspectors, a clock page and a page of
 * switches for the performance monitor. The last two are private to this source, so they are
 * reached only through the parent's submenus. Three children get their service by reference from
 * the context, while the monitor page looks its component up in the scene after it has been built.
 */
#include "debug/gamemenus/QuillfenModulesDebugMenu.h"

#include <ctime>

#include "debug/gamemenus/StorageDebugMenus.h"
#include "engine/async/Waits.h"
#include "engine/gui/PerformanceMonitor.h"
#include "engine/scene/Scene.h"
#include "shell/clock/IProtectedTime.h"

namespace Feature::Debug {
namespace {

using namespace Engine;
using namespace Quillfen::ProtectedTime;

class ProtectedTimeDebugMenu final : public DebugSubmenu {
 public:
  explicit ProtectedTimeDebugMenu(IProtectedTime& protectedTime) : _protectedTime(protectedTime) {}

 private:
  std::string GetMenuTitle() const override { return "Protected Time"; }

  void ShowContent(IImGuiControls& controls) override {
    ShowTimes(controls, "LOCAL TIME", LocalOffset());
    ShowTimes(controls, "UTC TIME", {});

    const bool isProtected = _protectedTime.IsProtected();
    const bool hasSkipped = ProtectedTimeExtensions::IsTimeSkipDetected(_protectedTime);
    controls.LabelKeyValue("Is time protected:", isProtected ? "Yes" : "No",
                           isProtected ? Colors::kGreen : Colors::kYellow, false, true);
    controls.LabelKeyValue("Is time skip detected:", hasSkipped ? "Yes" : "No",
                           hasSkipped ? Colors::kRed : Colors::kGreen, false, true);
    if (hasSkipped) {
      controls.LabelKeyValue("Time skip:", AsTimeSpan(ProtectedTimeExtensions::GetTimeSkip(_protectedTime)));
    } else {
      // Each widget takes the next free place of the column, so the empty label holds the row of
      // the time skip and the buttons below do not jump.
      controls.Label("");
    }

    controls.Separator();
    // Nothing waits for the task here. The page asks the service again on every frame, so the
    // outcome shows up by itself.
    if (controls.Button("Sync")) _protectedTime.Sync().Forget();
    if (controls.Button("Revoke")) _protectedTime.Revoke();
  }

  void ShowTimes(IImGuiControls& controls, std::string_view title, std::chrono::seconds offset) const {
    Widgets::Title(controls, title);
    controls.LabelKeyValue("System:", ToString(Clock::UtcNow() + offset));
    controls.LabelKeyValue("Protected:", ToString(_protectedTime.UtcNow() + offset));
    controls.Separator();
  }

  // Seconds east of UTC at this moment, daylight saving included: 7200 where local time is two
  // hours ahead.
  static std::chrono::seconds LocalOffset() {
    const std::time_t now = ToUnixMilliseconds(Clock::UtcNow()) / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
  }

  // Rounds first, then splits the magnitude and keeps the sign apart: -3725.4 seconds become -3725
  // and print as "-01:02:05". Hours are not wrapped into days, so 90000 seconds print as
  // "25:00:00".
  static std::string AsTimeSpan(std::chrono::duration<double> span) {
    const std::chrono::hh_mm_ss parts(std::chrono::round<std::chrono::seconds>(span));
    return Format("{0}{1:D2}:{2:D2}:{3:D2}", parts.is_negative() ? "-" : "", parts.hours().count(),
                  parts.minutes().count(), parts.seconds().count());
  }

  IProtectedTime& _protectedTime;
};

class PerformanceMonitorDebugMenu final : public DebugSubmenu {
 public:
  PerformanceMonitorDebugMenu() { FindMonitor().Forget(); }

 private:
  using Module = PerformanceMonitor::Module;

  Task<> FindMonitor() {
    // Until the search has run, `_monitor` is empty and ShowContent draws the "not found" label.
    co_await NextFrame();
    _monitor = Scene::Current().Find<PerformanceMonitor>();
    if (!_monitor) co_return;
    // Brings these two modules in line with their check boxes, which start unticked.
    _monitor->SetShown(Module::Memory, false);
    _monitor->SetShown(Module::AdvancedInformation, false);
  }

  std::string GetMenuTitle() const override { return "Monitor / FPS / Memory"; }

  void ShowContent(IImGuiControls& controls) override {
    if (!_monitor) return controls.Label("Monitor not found.");
    Widgets::Title(controls, "MONITOR OPTIONS");
    if (Widgets::CheckBox(controls, "FPS", &_showFps)) _monitor->SetShown(Module::FrameRate, _showFps);
    if (Widgets::CheckBox(controls, "Memory", &_showMemory)) _monitor->SetShown(Module::Memory, _showMemory);
    if (Widgets::CheckBox(controls, "Extra info", &_showExtraInfo))
      _monitor->SetShown(Module::AdvancedInformation, _showExtraInfo);
  }

  Ref<PerformanceMonitor> _monitor;
  bool _showFps = false;
  bool _showMemory = false;
  bool _showExtraInfo = false;
};

}  // namespace

QuillfenModulesDebugMenu::QuillfenModulesDebugMenu(AbstractContext& context) {
  AddNew<PersistentStorageDebugMenu>(context.Require<PersistentStorage>());
  AddNew<SecureStorageDebugMenu>(context.Require<AbstractSecureStorage>());
  AddNew<ProtectedTimeDebugMenu>(context.Require<IProtectedTime>());
  AddNew<PerformanceMonitorDebugMenu>();
}

}  // namespace Feature::Debug
