#pragma once

#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

/// The root of the debug overlay's tree. A running battle adds a child of its own.
class CogspireTopDebugMenu final : public DebugSubmenu {
 public:
  CogspireTopDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler);

  void ShowContent(IImGuiControls&) override {}
};

}  // namespace Feature::Debug
