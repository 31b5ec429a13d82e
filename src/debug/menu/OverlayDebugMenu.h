#pragma once

#include <map>
#include <memory>
#include <vector>

#include "debug/menu/DebugSubmenu.h"
#include "engine/gui/Gui.h"

namespace Engine {
struct PointerEvent;
}

namespace Quillfen::DebugMenu {

class IOverlayDebugMenu {
 public:
  virtual ~IOverlayDebugMenu() = default;
  virtual void SetTopLevelMenu(std::shared_ptr<DebugSubmenu> menu) = 0;
};

namespace Implementation {

class ImGuiSectionDrawer;
struct ImGuiSizeSettings;

/// Shows the chain of opened debug submenus as columns over the game. It starts hidden. Like a popup, it takes no
/// touch for its first moment, nor does the game under it for a moment after it has gone.
class OverlayDebugMenu final : public Engine::GuiRenderer, public IOverlayDebugMenu {
 public:
  const std::shared_ptr<DebugSubmenu>& TopLevelMenu() const { return _topLevelMenu; }
  void SetTopLevelMenu(std::shared_ptr<DebugSubmenu> menu) override { _topLevelMenu = std::move(menu); }

  bool IsVisible() const { return _isVisible; }
  void SetIsVisible(bool isVisible);
  void ToggleVisibility() { SetIsVisible(!_isVisible); }
  /// A tap outside the columns hides the menu.
  void OnClick(const Engine::PointerEvent& eventData);

 private:
  using Chain = std::vector<Engine::Ref<DebugSubmenu>>;

  struct SubmenuContext {
    std::shared_ptr<ImGuiSectionDrawer> Drawer;
    Engine::Vector2 ScrollViewVector;
    /// As of the previous pass.
    bool HasCustomContent = false;
  };

  void Describe(Engine::Fields& fields) override;
  void OnGui(Engine::Gui& gui) override;
  static bool TakeHideRequests(DebugSubmenu& submenu);
  void RunVisibilityCallbacks();
  Engine::Rect DrawingArea() const;
  void DrawColumns(Engine::Gui& gui);
  void DrawColumn(Engine::Gui& gui, DebugSubmenu& submenu, const Engine::Rect& rect);
  void DrawHeader(Engine::Gui& gui, DebugSubmenu& submenu, const Engine::Rect& rect, int headersLeft);
  SubmenuContext& ContextOf(Engine::Gui& gui, const DebugSubmenu& submenu);

  std::shared_ptr<Engine::GuiSkin> _guiSkin;
  std::shared_ptr<ImGuiSizeSettings> _imGuiSizeSettings;
  Engine::Ref<Engine::SceneObject> _background;

  Chain _submenusOnShownCallbackCalled;
  Chain _submenusBuffer;
  std::map<Engine::Lifetime, SubmenuContext> _submenuContexts;
  Engine::Matrix _matrix;
  bool _isVisible = false;
  std::shared_ptr<DebugSubmenu> _topLevelMenu;
};

}  // namespace Implementation
}  // namespace Quillfen::DebugMenu
