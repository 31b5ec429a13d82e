#pragma once

#include "debug/menu/DebugColors.h"
#include "debug/menu/ImGuiControlsExtensions.h"
#include "engine/core/Format.h"
#include "framework/Framework.h"
#include "framework/registry/AbstractContext.h"
#include "shell/navigation/IRootStateHandler.h"

// What every debug menu of the game is written with.
namespace Feature::Debug {

using Main::API::IRootStateHandler;
using Quillfen::DebugMenu::DebugSubmenu;
using Quillfen::DebugMenu::IImGuiControls;
using Quillfen::DebugMenu::TextAlignment;
namespace Colors = Quillfen::DebugMenu::Colors;
namespace Widgets = Quillfen::DebugMenu::ImGuiControlsExtensions;

/// A button that destroys something.
inline bool RedButton(IImGuiControls& controls, std::string_view title) {
  const auto tint = controls.ColorTint(Colors::kDestructive);
  return controls.Button(title);
}

}  // namespace Feature::Debug
