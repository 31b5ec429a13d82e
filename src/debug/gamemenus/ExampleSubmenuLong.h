#pragma once

#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

/// A sample: a chain of nested submenus, one for each of the texts.
class ExampleSubmenuLong final : public DebugSubmenu {
 public:
  ExampleSubmenuLong(const std::vector<std::string>& texts, std::size_t index)
      : _title(index == 0 ? "Nested Submenu" : Engine::Format("Nested #{0}", index + 1)), _message(texts.at(index)) {
    if (index + 1 < texts.size()) AddNew<ExampleSubmenuLong>(texts, index + 1);
  }

  std::string GetMenuTitle() const override { return _title; }
  void ShowContent(IImGuiControls& controls) override { controls.Label(_message); }

 private:
  std::string _title;
  std::string _message;
};

}  // namespace Feature::Debug
