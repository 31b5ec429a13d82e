/*
 * Gathers the includes, short names and small widgets that the game's debug menus share. The
 * widgets keep no state: they draw through the given controls, and changes go straight to the
 * caller's value or submenu.
 */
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
  // Held in a local so that it lasts until the button has been drawn. An unnamed temporary would
  // be gone at the end of this statement.
  const auto tint = controls.ColorTint(Colors::kDestructive);
  return controls.Button(title);
}

/// Ends a column of options.
inline void OkButton(IImGuiControls& controls, DebugSubmenu& submenu) {
  constexpr float kSpaceAbove = 10;
  controls.EmptySpace(kSpaceAbove);
  if (controls.Button("Ok")) submenu.HideThisSubmenu();
}

// `Number` is deduced from `value` alone, because `std::type_identity_t` keeps the limits out of
// deduction. A float can thus be given the int limits 0 and 5, which would otherwise be
// conflicting types.
template <typename Number>
void LabelledSlider(IImGuiControls& controls, std::string_view label, Number* value, std::type_identity_t<Number> min,
                    std::type_identity_t<Number> max) {
  controls.Label(label);
  Widgets::Slider(controls, value, min, max);
}

}  // namespace Feature::Debug
