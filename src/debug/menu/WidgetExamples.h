#pragma once

#include "debug/menu/DebugSubmenu.h"

namespace Quillfen::DebugMenu::Samples {

/// Shows every widget at work, as a reference for whoever writes a debug menu. It touches nothing of the game.
class WidgetExamples final : public DebugSubmenu {
 public:
  WidgetExamples();

  std::string GetMenuTitle() const override { return "Widgets Showcase"; }
  void ShowContent(IImGuiControls& controls) override;
};

}  // namespace Quillfen::DebugMenu::Samples
