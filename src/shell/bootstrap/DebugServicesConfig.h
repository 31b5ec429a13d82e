/*
 * Names the templates that the bootstrap instantiates once its project services are up. `Describe`
 * marks each of them as required, and the bootstrap uses them without a check of its own.
 */
#pragma once

#include "debug/menu/OverlayDebugMenu.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

namespace Feature::Bootstrap {

/// The global objects of a development build.
struct DebugServicesConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override {
    fields("FPSCounter", FPSCounter).Required();
    fields("LogConsole", LogConsole).Required();
    fields("DebugMenu", DebugMenu).Required();
  }

  Engine::Template<> FPSCounter;
  Engine::Template<> LogConsole;
  Engine::Template<Quillfen::DebugMenu::Implementation::OverlayDebugMenu> DebugMenu;
};

}  // namespace Feature::Bootstrap
