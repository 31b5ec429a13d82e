#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Quillfen::DebugMenu {

class IImGuiControls;
namespace Implementation {
class OverlayDebugMenu;
}

/// A node of the debug overlay's tree: a column of widgets under the buttons of its children.
class DebugSubmenu : public Engine::Object {
 public:
  /// The name of its class, unless overridden.
  virtual std::string GetMenuTitle() const;
  /// Called every frame while it is shown. The controls last only for the call.
  virtual void ShowContent(IImGuiControls& controls) = 0;
  virtual void OnShown() {}
  virtual void OnHidden() {}

  const std::vector<std::shared_ptr<DebugSubmenu>>& Submenus() const { return _submenus; }
  void AddSubmenu(std::shared_ptr<DebugSubmenu> submenu) { _submenus.push_back(std::move(submenu)); }
  /// Also closes it if it is open. Answers whether it was a child.
  bool RemoveSubmenu(const DebugSubmenu* submenu);

  /// Removes the last child that is a `T`.
  template <typename T>
  bool RemoveSubmenu() {
    for (auto child = _submenus.rbegin(); child != _submenus.rend(); ++child) {
      if (dynamic_cast<T*>(child->get())) return RemoveSubmenu(child->get());
    }
    return false;
  }

  // Both take effect at the overlay's next pass.
  void HideWholeDebugMenu() { HideWholeDebugMenuRequested = true; }
  void HideThisSubmenu() { HideSelfRequested = true; }

  /// The column that is open next to this one: usually a child, but any submenu will do.
  Engine::Ref<DebugSubmenu> SelectedSubmenu;

 protected:
  DebugSubmenu() = default;

  template <typename T, typename... Args>
  T& AddNew(Args&&... args) {
    const auto submenu = std::make_shared<T>(std::forward<Args>(args)...);
    AddSubmenu(submenu);
    return *submenu;
  }

 private:
  friend Implementation::OverlayDebugMenu;

  std::vector<std::shared_ptr<DebugSubmenu>> _submenus;
  bool HideWholeDebugMenuRequested = false;
  bool HideSelfRequested = false;
};

}  // namespace Quillfen::DebugMenu
