#pragma once

#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

/// Inspectors of the services under the game.
class QuillfenModulesDebugMenu final : public DebugSubmenu {
 public:
  explicit QuillfenModulesDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Quillfen Modules / External"; }
  void ShowContent(IImGuiControls&) override {}
};

}  // namespace Feature::Debug
