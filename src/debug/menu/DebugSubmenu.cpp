/*
 * Supplies the default title, from the object's runtime class, and the removal of a child.
 */
#include "debug/menu/DebugSubmenu.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Quillfen::DebugMenu {

std::string DebugSubmenu::GetMenuTitle() const { return Engine::TypeName(typeid(*this)); }

bool DebugSubmenu::RemoveSubmenu(const DebugSubmenu* submenu) {
  // Comes before the search, since the open submenu need not be a child and is closed even when
  // the answer is false.
  if (SelectedSubmenu == submenu) SelectedSubmenu = nullptr;
  const auto child = std::ranges::find_if(_submenus, [submenu](const auto& each) { return each.get() == submenu; });
  if (child == _submenus.end()) return false;
  Engine::Scene::Current().KeepUntilFrameEnd(*child);  // It may be the one that is being drawn.
  _submenus.erase(child);
  return true;
}

}  // namespace Quillfen::DebugMenu
