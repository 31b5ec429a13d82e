/*
 * Draws the chain of selected submenus, once per GUI pass, and decides when the overlay opens and
 * closes. Each pass takes the pending hide requests, rebuilds the chain by following
 * SelectedSubmenu from the top-level menu, tells submenus that came or went, and then draws under
 * its own matrix and skin. Clicks arrive between passes and are tested against the matrix, chain
 * and layouts that the last pass left behind. What a submenu needs from one pass to the next, such
 * as its drawer and scroll position, sits in a context keyed by its lifetime.
 */
#include "debug/menu/OverlayDebugMenu.h"

#include "debug/menu/ImGuiSectionDrawer.h"
#include "engine/assets/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TouchGuard.h"
#include "engine/ui/UIElement.h"
#include "framework/ui/ScreenTouches.h"

namespace Quillfen::DebugMenu::Implementation {

using namespace Engine;

void OverlayDebugMenu::Describe(Fields& fields) {
  GuiRenderer::Describe(fields);
  fields("_guiSkin", _guiSkin).Required();
  fields("_imGuiSizeSettings", _imGuiSizeSettings).Required();
  fields("_background", _background).Required();
}

void OverlayDebugMenu::SetIsVisible(bool isVisible) {
  // Asking for the present state again must not start the hold-off anew.
  if (isVisible == _isVisible) return;
  _isVisible = isVisible;
  // Coming or going, it holds fingers off as a popup does: for its first moment it answers none, and once it has gone
  // its background stays a moment longer, clear, so that the game under it takes none either.
  Common::UI::HoldOffTouches(GetSceneObject());
  // Hiding activates it too; OnGui switches it off once TouchGuard admits touches again.
  _background->SetActive(true);
  if (const Ref<CanvasGroup> clearing = _background->GetComponent<CanvasGroup>()) clearing->SetAlpha(isVisible ? 1 : 0);
}

void OverlayDebugMenu::OnClick(const PointerEvent& eventData) {
  if (!_isVisible) return;
  // Event positions count y from the bottom and the GUI from the top: on a screen 1080 high, y =
  // 1000 becomes 80 before the scale is undone. The matrix only scales, so there is no offset to
  // take into account.
  const Vector2 point =
      _matrix.Inverse().TransformVector({eventData.position.x, Screen::Size().y - eventData.position.y});
  const bool isOnColumn = std::ranges::any_of(_submenusBuffer, [&](const Ref<DebugSubmenu>& submenu) {
    // A lookup with find adds no entry; operator[] would create a context whose Drawer is null.
    const auto context = _submenuContexts.find(submenu.GetLifetime());
    return context != _submenuContexts.end() && context->second.Drawer->Layout().InputContentRect().Contains(point);
  });
  if (!isOnColumn) SetIsVisible(false);
}

void OverlayDebugMenu::OnGui(Gui& gui) {
  // Requests are taken before the chain is built, so a submenu that asked to go is not drawn in
  // this pass. While the overlay is hidden they are left waiting.
  if (_topLevelMenu && _isVisible && TakeHideRequests(*_topLevelMenu)) SetIsVisible(false);
  if (!_isVisible && _background->IsActiveSelf() && TouchGuard::Admits(GetSceneObject())) _background->SetActive(false);

  _submenusBuffer.clear();
  for (Ref<DebugSubmenu> menu = _isVisible ? _topLevelMenu.get() : nullptr; menu; menu = menu->SelectedSubmenu) {
    _submenusBuffer.push_back(menu);
  }
  // Must come before the return below: when the overlay closes, the chain is empty and its former
  // members still have to get OnHidden.
  RunVisibilityCallbacks();
  if (_submenusBuffer.empty()) return;

  // Two columns and their gaps exactly fill the screen's shorter side.
  const auto& section = _imGuiSizeSettings->Section;
  // With the default sizes, a 1920 by 1080 screen gives 1080 / 630, about 1.71 pixels per unit.
  const float scale = std::min(Screen::Size().x, Screen::Size().y) / (2 * section.DefaultWidth + 3 * section.OuterGap);
  // Also stores the new matrix in _matrix, which DrawingArea and OnClick read.
  const Matrix originalMatrix = std::exchange(gui.matrix, _matrix = Matrix::Scaling({scale, scale}));
  const std::shared_ptr<GuiSkin> originalSkin = std::exchange(gui.skin, _guiSkin);
  DrawColumns(gui);
  gui.matrix = originalMatrix;
  gui.skin = originalSkin;
}

bool OverlayDebugMenu::TakeHideRequests(DebugSubmenu& submenu) {
  bool close = std::exchange(submenu.HideWholeDebugMenuRequested, false);
  // The |= evaluates its right side even when close is already true, so one request does not leave
  // others pending in the rest of the tree.
  for (const auto& child : submenu.Submenus()) close |= TakeHideRequests(*child);
  if (const Ref<DebugSubmenu> selected = submenu.SelectedSubmenu) {
    close |= TakeHideRequests(*selected);
    if (std::exchange(selected->HideSelfRequested, false)) submenu.SelectedSubmenu = nullptr;
  }
  return close;
}

void OverlayDebugMenu::RunVisibilityCallbacks() {
  // Calls back the members of one chain that the other lacks. Going from A, B to A, C gives B
  // OnHidden, then C OnShown, and A nothing.
  const auto tellThoseNotIn = [](const Chain& menus, const Chain& others, void (DebugSubmenu::*callback)()) {
    for (const Ref<DebugSubmenu>& menu : menus) {
      if (menu && std::ranges::find(others, menu) == others.end()) (*menu.*callback)();
    }
  };
  tellThoseNotIn(_submenusOnShownCallbackCalled, _submenusBuffer, &DebugSubmenu::OnHidden);
  tellThoseNotIn(_submenusBuffer, _submenusOnShownCallbackCalled, &DebugSubmenu::OnShown);
  _submenusOnShownCallbackCalled = _submenusBuffer;
}

Rect OverlayDebugMenu::DrawingArea() const {
  const Rect safe = Screen::SafeArea();
  // The matrix scales both axes alike, so one of its entries serves for all four values. At scale
  // 2, a safe area whose top edge lies 20 pixels below the screen's starts at y = 10.
  const float scale = _matrix.xAxis.x;
  return {safe.x / scale, (Screen::Size().y - safe.Max().y) / scale, safe.width / scale, safe.height / scale};
}

void OverlayDebugMenu::DrawColumns(Gui& gui) {
  const auto& section = _imGuiSizeSettings->Section;
  const Rect area = DrawingArea();
  const int count = static_cast<int>(_submenusBuffer.size());
  // An area 1120 units wide fits 3 columns of 300, which are then widened to (1120 - 10) / 3 - 10
  // = 360, so that three columns and four gaps fill it.
  const int columns = std::max(2, Math::FloorToInt(area.width / section.DefaultWidth));
  Rect column{area.x + section.OuterGap, area.y + section.OuterGap,
              (area.width - section.OuterGap) / static_cast<float>(columns) - section.OuterGap,
              area.height - 2 * section.OuterGap};

  for (int position = 1; position <= count; ++position) {
    DebugSubmenu* submenu = _submenusBuffer[position - 1].Get();
    if (!submenu) return;  // An earlier column has just removed it.
    // With 3 columns and 5 submenus, the first two get columns, the third and fourth become
    // headers in the last column, and the fifth takes the height left under them.
    if (position < columns || position == count) {
      DrawColumn(gui, *submenu, column);
      column.x += column.width + section.OuterGap;
    } else {
      // Those that have no column of their own stack up as headers above the deepest.
      const float height = _imGuiSizeSettings->Button.Height + 2 * section.InnerGap;
      DrawHeader(gui, *submenu, {column.x, column.y, column.width, height}, count - position);
      column.y += height;
      column.height -= height;
    }
  }
}

void OverlayDebugMenu::DrawColumn(Gui& gui, DebugSubmenu& submenu, const Rect& rect) {
  constexpr float kScrollBarRoom = 20;
  constexpr float kLeastContent = 0.01f;
  SubmenuContext& context = ContextOf(gui, submenu);
  ImGuiSectionDrawer& drawer = *context.Drawer;

  // The height is not known before the content has been drawn, so that of the previous pass serves.
  const float height = drawer.Layout().CurrentContentRect().height;
  // Kept in a local so that BeginScrollView and EndScrollView stay paired, even if the content
  // changes its height while it is drawn.
  const bool scrolls = height >= rect.height;
  drawer.Reset(rect);
  if (scrolls) {
    context.ScrollViewVector =
        gui.BeginScrollView(rect, context.ScrollViewVector, {rect.x, rect.y, rect.width, height});
    drawer.Layout().SetRightSideOffset(kScrollBarRoom);
  }
  drawer.Background(height);

  for (const auto& child : submenu.Submenus()) drawer.SubmenuButton(submenu, *child, {});
  if (!submenu.Submenus().empty() && context.HasCustomContent) drawer.Separator();
  // Measured after the buttons and the separator, so that the difference below counts only what
  // ShowContent adds.
  const float heightOfButtons = drawer.Layout().ContentHeight();
  submenu.ShowContent(drawer);
  context.HasCustomContent = drawer.Layout().ContentHeight() - heightOfButtons > kLeastContent;
  if (scrolls) gui.EndScrollView();
}

void OverlayDebugMenu::DrawHeader(Gui& gui, DebugSubmenu& submenu, const Rect& rect, int headersLeft) {
  constexpr float kShadePerHeader = 0.15f;
  ImGuiSectionDrawer& drawer = *ContextOf(gui, submenu).Drawer;
  drawer.Reset(rect);
  {
    // The further a header is from the deepest submenu, the darker it gets: 0.85 with one left,
    // 0.7 with two.
    const float grey = Math::Clamp01(1 - kShadePerHeader * static_cast<float>(headersLeft));
    const auto tint = drawer.ColorTint({grey, grey, grey, 1});
    drawer.Background(rect.height + 2 * _guiSkin->box.border);
  }
  bool isActive = false;
  if (!drawer.ButtonTransition(submenu.GetMenuTitle(), false, &isActive, false)) return;
  // Clears the selection here and in each submenu further down, so this one becomes the deepest.
  // The chain follows when the next pass rebuilds it.
  for (Ref<DebugSubmenu> menu = submenu; menu;) menu = std::exchange(menu->SelectedSubmenu, nullptr);
}

OverlayDebugMenu::SubmenuContext& OverlayDebugMenu::ContextOf(Gui& gui, const DebugSubmenu& submenu) {
  // References into a std::map survive later insertions, so a caller may hold this one while other
  // contexts are added.
  SubmenuContext& context = _submenuContexts[submenu.GetLifetime()];
  // The rectangle is a placeholder; both callers Reset the drawer to the real one before they
  // draw.
  if (!context.Drawer)
    context.Drawer = std::make_shared<ImGuiSectionDrawer>(gui, *_imGuiSizeSettings, Rect{0, 0, 100, 100});
  return context;
}

}  // namespace Quillfen::DebugMenu::Implementation
